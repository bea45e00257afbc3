// The current wall clock.
#include "platform/clock/Clock.h"

#include "platform/clock/SystemWallClock.h"
#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

const SystemWallClock systemClock;
const WallClock* current = nullptr;
// A clock given to one game must not outlive it as the next game's clock.
const ProcessState::Part kResetClock{[] { current = nullptr; }};

}  // namespace

const WallClock& Clock::Current() { return current ? *current : systemClock; }

void Clock::SetCurrent(WallClock* clock) { current = clock; }

}  // namespace ls
