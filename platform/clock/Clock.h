// The wall clock the game uses everywhere; tests and scripts swap in a manual one.
#pragma once

#include "platform/clock/WallClock.h"

namespace ls {

class Clock {
 public:
  // The system clock unless another was set.
  static const WallClock& Current();
  // The caller keeps the clock alive while it is set; null returns to the system clock.
  static void SetCurrent(WallClock* clock);
};

}  // namespace ls
