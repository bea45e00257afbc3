// Removes a short-lived object (a one-shot sound or effect) 2 seconds after it is enabled.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class DestroySOund : public Component {
 public:
  // Each time it becomes enabled: the object goes 2 seconds of scaled time later.
  void OnEnable() override;
};

}  // namespace ls
