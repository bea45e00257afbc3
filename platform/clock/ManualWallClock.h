// A wall clock that stands still until it is set or advanced: for tests and automation scripts.
#pragma once

#include <string>

#include "platform/clock/WallClock.h"

namespace ls {

class ManualWallClock : public WallClock {
 public:
  using time_point = std::chrono::system_clock::time_point;

  explicit ManualWallClock(time_point start = {}) : now_(start) {}

  time_point Now() const override { return now_; }
  void Set(time_point t) { now_ = t; }
  // Negative seconds move the clock back, as a player changing the device time would.
  void Advance(double seconds);
  // Sets the local time from "YYYY-MM-DDTHH:MM:SS" (or any form LocalDateTime reads); false and no
  // change when the text cannot be read.
  bool SetLocal(const std::string& text);

 private:
  time_point now_;
};

}  // namespace ls
