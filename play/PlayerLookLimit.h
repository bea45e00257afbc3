<<<<<<< HEAD
// How far the player may look each way from the start view, in degrees.
=======
// Look limits in degrees, kept for the scene's authors.
>>>>>>> main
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
