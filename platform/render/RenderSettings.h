// Scene-wide look: ambient light, fog and the sky gradient.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

// Scene-wide look, reset by every scene builder that wants another.
struct RenderSettings {
  static Vec3 ambientColor;
  static bool fog;
  static Vec3 fogColor;
  static float fogStart;
  static float fogEnd;
  static Vec3 skyTopColor;
  static Vec3 skyHorizonColor;
  static void Reset();
};

}  // namespace ls
