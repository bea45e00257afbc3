// The operating system's wall clock.
#pragma once

#include "platform/clock/WallClock.h"

namespace ls {

class SystemWallClock : public WallClock {
 public:
  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace ls
