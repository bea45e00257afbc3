// Where the things of the sky fall on the screen: the sun's disc sits where the scene's light comes from.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

class SkyDome {
 public:
  // The way to the sun (or the moon) from a light whose rays travel along `lightForward`.
  static Vec3 TowardSun(Vec3 lightForward);
  // The screen rectangle (normalised device coordinates: x, y of its lower left, width, height) of a
  // disc `radiusDegrees` across half, seen in direction `toward` through `viewProj`. False when it is
  // behind the view or wholly off the screen.
  static bool DiscRect(const Mat4& viewProj, Vec3 toward, float radiusDegrees, Vec4* rect);
};

}  // namespace ls
