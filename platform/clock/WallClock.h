// The wall clock the game reads, behind an interface so tests and scripts can set the time.
#pragma once

#include <chrono>

namespace ls {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;
};

}  // namespace ls
