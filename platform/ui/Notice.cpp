// The notice runs on real time so it also fades while the game is paused.
#include "platform/ui/Notice.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct State {
  std::string text;
  double until = 0;
} g;

const ProcessState::Part kResetNotice{[] { g = State{}; }};

}  // namespace

void Notice::Show(const std::string& text, double seconds) {
  g.text = text;
  g.until = Now() + std::max(0.0, seconds);
}

std::string Notice::Current() { return Now() < g.until ? g.text : std::string(); }

float Notice::Opacity() {
  double left = g.until - Now();
  return left <= 0 ? 0.0f : static_cast<float>(std::min(1.0, left / 0.5));
}

void Notice::Clear() {
  g.text.clear();
  g.until = 0;
}

}  // namespace ls
