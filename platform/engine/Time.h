// Frame time of the running engine, as the game's rules read it.
#pragma once

#include <cstdint>

namespace ls {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static float timeScale();
  // Negative or non-finite values are refused (logged) and leave the scale as it was.
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static double timeAsDouble();
};

}  // namespace ls
