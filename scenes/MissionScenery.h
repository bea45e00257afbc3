// What the mission places share: the perch the player starts on. The places themselves are built by
// each city's kit from SceneryBlocks, each with a seed so the scenes that share a place differ.
#pragma once

#include <cstdint>

#include "platform/engine/MathUtil.h"

namespace ls {

class Transform;

class MissionScenery {
 public:
  // The platform the player starts on: a roof, tower top or ledge `height` high around the origin.
  static void Perch(Transform* world, float height, Vec4 color);
};

}  // namespace ls
