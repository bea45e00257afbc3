// Short-lived effects of a shot: muzzle flash, tracer, impact mark, and blood or a dust puff.
#pragma once

#include <functional>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

class HitEffects {
 public:
  // Whether hits on flesh show blood. The game sets this from its settings at start; until then
  // blood is on.
  static std::function<bool()> bloodActive;
  static bool BloodActive();

  // A flash at the muzzle that follows it, gone after a twentieth of a second.
  static GameObject* MuzzleFlash(Transform* muzzle, int layer);
  // A thin streak from `from` to `to`, gone after 0.06 s.
  static GameObject* Tracer(Vec3 from, Vec3 to);
  // A dark mark on a surface, gone after 8 s.
  static GameObject* ImpactMark(Vec3 point, Vec3 normal);
  // Blood on flesh when blood is on, otherwise a dust puff; gone after half a second.
  static GameObject* FleshHit(Vec3 point, Vec3 normal);
  static GameObject* DustPuff(Vec3 point, Vec3 normal);
};

}  // namespace ls
