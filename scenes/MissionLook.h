// The light and air of a mission scene: its sky with sun and clouds, the haze and the sunlight.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

struct MissionLook {
  Vec3 skyTop{0.3f, 0.5f, 0.8f};
  Vec3 skyHorizon{0.7f, 0.8f, 0.9f};
  Vec3 ambient{0.4f, 0.42f, 0.45f};
  Vec3 fogColor{0.7f, 0.78f, 0.85f};
  float fogStart = 80;
  float fogEnd = 400;
  Vec3 sunEuler{50, -30, 0};
  Vec3 sunColor{1, 0.96f, 0.88f};
  float sunIntensity = 1;
  // How much of the sky the clouds cover, 0 to 1.
  float clouds = 0.35f;
  // Stars, and a moon where the sun would be.
  bool night = false;
};

}  // namespace ls
