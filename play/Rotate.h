// Spins its object about its own vertical axis by a fixed angle each frame.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class Rotate : public Component {
 public:
  float speed = 0.5f;  // degrees per frame

  // Every frame: one step of `speed` degrees, so the rate follows the frame rate.
  void Update() override;
};

}  // namespace ls
