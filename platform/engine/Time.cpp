// Frame time accessors over the running engine.
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace ls {
namespace {
// Answers time queries from the current engine's TimeState, or from a default one when no engine
// runs, so reading the time needs no check by the caller. SetTimeScale is the one writer.
const TimeState& T() {
  static TimeState none;
  Engine* e = Engine::Current();
  return e ? e->time() : none;
}
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
int64_t Time::frameCount() { return T().frameCount; }
// Skips the narrowing to float that time() makes: near 100000 a float can only move in steps of
// about 0.008.
double Time::timeAsDouble() { return T().time; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Error("Time scale " + std::to_string(scale) + " refused");
    return;
  }
  // Zero passes the check above; without an engine the value is dropped.
  if (Engine* e = Engine::Current()) e->time().timeScale = scale;
}

}  // namespace ls
