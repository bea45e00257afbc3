// The screenshot hook.
#include "platform/render/Screenshots.h"

#include "platform/engine/ProcessState.h"

namespace ls {
namespace {
// Holds one process-wide callback, built on first use, which SetTaker replaces and Take forwards
// to.
Screenshots::Taker& T() {
  static Screenshots::Taker t;
  return t;
}

const ProcessState::Part kResetTaker{[] { T() = nullptr; }};
}  // namespace

void Screenshots::SetTaker(Taker taker) { T() = std::move(taker); }
bool Screenshots::available() { return static_cast<bool>(T()); }

bool Screenshots::Take(const std::string& path, std::string& error) {
  // Calling an empty std::function would throw std::bad_function_call, so a missing taker becomes
  // an ordinary failure with a message.
  if (!T()) {
    error = "this run has no window, so there is no picture to take (screenshots need the windowed game)";
    return false;
  }
  return T()(path, error);
}

}  // namespace ls
