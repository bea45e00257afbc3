// Moves a bullet object straight ahead at a fixed speed in game time.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class BulletFlight : public Component {
 public:
  float speed = 300;  // metres per second

  // Every frame: forward by speed x scaled frame time.
  void Update() override;
};

}  // namespace ls
