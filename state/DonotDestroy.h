// Keeps its object across scene changes.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class DonotDestroy : public Component {
 public:
  // First frame: marks its own object to survive scene changes.
  void Start() override;
};

}  // namespace ls
