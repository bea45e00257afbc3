// Frostholm's kit of props, built in code: pines, rocks, cabins, fences, the road's banks and poles,
// power lines, the dam's wall and towers, the summit's station and mast.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

// Each prop is a static piece of the scenery under `parent`, merged and lit at the scene's build like
// the rest; what a round should stop on has a collider. Props stand on their foot point.
class FrostholmProps {
 public:
  // A pine of stacked cones, snow on each tier, on a short trunk.
  static GameObject* Pine(Transform* parent, Vec3 foot, float height, uint32_t seed);
  // A faceted rock `size` across and tall with snow on its top share above `snowFrom` (0..1); "Rock"
  // for the mountains' faces, "Boulder" for the loose ones.
  static GameObject* Rock(Transform* parent, const char* name, Vec3 foot, Vec3 size, uint32_t seed,
                          float snowFrom = 0.7f);
  // A log cabin facing -z (turned `yaw`): steep snowy roof, chimney, a porch at its door.
  static GameObject* Cabin(Transform* parent, Vec3 foot, float yaw, Vec4 walls);
  // Posts and two rails from `from` to `to`, a snow drift along their foot.
  static GameObject* Fence(Transform* parent, Vec3 from, Vec3 to);
  // A low bank of ploughed snow `length` long along z.
  static GameObject* SnowBank(Transform* parent, Vec3 foot, float length, float width, float height);
  // A road marker pole, orange.
  static void SnowPole(Transform* parent, Vec3 foot);
  // Wooden poles at `poles` with three sagging wires between each pair.
  static void PowerLine(Transform* parent, const std::vector<Vec3>& poles, float height);
  // A thin straight piece (a wire, a strut, a leg) from `a` to `b`.
  static GameObject* Strut(Transform* parent, const char* name, Vec3 a, Vec3 b, float thickness, Vec4 color);
  // A railing of posts and two rails from `from` to `to`, `height` tall.
  static void Railing(Transform* parent, Vec3 from, Vec3 to, float height, Vec4 color);

  // The dam: a wall tapering from `baseThick` at its foot to its crest `height` up, its upstream face
  // at z = `upstreamZ`, `length` long, with buttresses down its downstream face.
  static GameObject* DamWall(Transform* parent, float length, float height, float upstreamZ, float baseThick,
                             float crestThick);
  // An intake tower rising from `foot` to `height`, a valve house on top.
  static GameObject* IntakeTower(Transform* parent, Vec3 foot, float height);
  // A small house on the dam's crest with a door to the walk.
  static GameObject* GateHouse(Transform* parent, Vec3 foot);
  // The summit station: a brick hall of `size` with a band of windows and a snowy roof.
  static GameObject* Station(Transform* parent, Vec3 foot, Vec3 size);
  // A lattice radio mast, red and white, `height` tall.
  static GameObject* Mast(Transform* parent, Vec3 foot, float height);
};

}  // namespace ls
