// Settable wall clock.
#include "platform/clock/ManualWallClock.h"

#include <cmath>

#include "platform/clock/LocalDateTime.h"

namespace ls {

void ManualWallClock::Advance(double seconds) {
  using Ticks = time_point::duration;
  // Out-of-range or non-finite steps would overflow the tick count; they leave the clock alone.
  constexpr double limit = 9e9;  // about 285 years; nanosecond ticks reach 292
  if (!std::isfinite(seconds) || std::fabs(seconds) > limit) return;
  auto step = std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds));
  if (step.count() > 0 && now_ > time_point::max() - step) return;
  if (step.count() < 0 && now_ < time_point::min() - step) return;
  now_ += step;
}

bool ManualWallClock::SetLocal(const std::string& text) {
  auto t = LocalDateTime::Parse(text);
  if (!t) return false;
  now_ = *t;
  return true;
}

}  // namespace ls
