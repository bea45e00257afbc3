// Scene-wide look: ambient light, fog, the sky gradient and what is in the sky.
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
  // The sky's extras, off unless a scene asks for them: the disc of the sun where the scene's light
  // comes from, clouds over `clouds` (0 to 1) of the sky, drifting in game time, and at `night` stars
  // with a pale moon in the sun's place.
  static bool sunDisc;
  static float clouds;
  static bool night;
};

}  // namespace ls
