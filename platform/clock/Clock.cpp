// The current wall clock.
#include "platform/clock/Clock.h"

#include "platform/clock/SystemWallClock.h"

namespace ls {
namespace {

const SystemWallClock systemClock;
const WallClock* current = nullptr;

}  // namespace

const WallClock& Clock::Current() { return current ? *current : systemClock; }

void Clock::SetCurrent(WallClock* clock) { current = clock; }

}  // namespace ls
