// Countdown label to the next energy point, in minutes and seconds of real time.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Text;

class EnergyTimerController : public Component {
 public:
  // The label written; the one on this object when not set.
  Handle<Text> label;
  int prevSec = 0;

  // "M:SS": minutes without leading zeros, seconds with two digits.
  static std::string GetTimeText(int time);

  // Once per real second: shows the time left and counts the shared remaining time down.
  void Update() override;
};

}  // namespace ls
