// Turns its object steadily about the vertical axis, in real time so it also turns while paused.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class Turntable : public Component {
 public:
  float degreesPerSecond = 35;
  // Every frame: turns by the real time since the last frame.
  void Update() override;
};

}  // namespace ls
