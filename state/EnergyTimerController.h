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
  // The seconds last shown; -1 until the first frame.
  int prevSec = -1;

  // "M:SS": minutes without leading zeros, seconds with two digits.
  static std::string GetTimeText(int time);

  // Every frame: shows the manager's time left when it changed.
  void Update() override;
};

}  // namespace ls
