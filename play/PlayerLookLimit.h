// Look limits in degrees, kept for the scene's authors.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class PlayerLookLimit : public Component {
 public:
  int left = 0;
  int right = 0;
  int up = 0;
  int down = 0;
};

}  // namespace ls
