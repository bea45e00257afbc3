// The places the mission scenes are set in, built from the kit's blocks: a harbour, a city block of
// rooftops, a desert compound and a mountain pass. Each takes a seed so the scenes that share a
// place differ in their details.
#pragma once

#include <cstdint>

#include "platform/engine/MathUtil.h"

namespace ls {

class Transform;

class MissionScenery {
 public:
  // Quays, cranes, container stacks and the water; the player on a warehouse roof at the origin.
  static void Harbour(Transform* world, uint32_t seed, bool night);
  // A block of flat roofs and streets below; the player on a roof at the origin.
  static void Rooftops(Transform* world, uint32_t seed);
  // Mud-brick walls, market stalls, palms and dunes; the player on a tower at the origin.
  static void Desert(Transform* world, uint32_t seed, bool canyon);
  // Snowfields, rock walls and firs along a road; the player on a ledge at the origin.
  static void Mountain(Transform* world, uint32_t seed, bool dam, bool summit);
  // The platform the player starts on: a roof, tower top or ledge `height` high around the origin.
  static void Perch(Transform* world, float height, Vec4 color);
};

}  // namespace ls
