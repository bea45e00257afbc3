// Dustvale's places: the walled market and the canyon, under the midday sun.
#pragma once

#include <cstdint>

namespace ls {

class Transform;

class DustvaleKit {
 public:
  // Mud-brick walls, market stalls, palms and dunes; the player on a tower at the origin.
  static void Desert(Transform* world, uint32_t seed, bool canyon);
};

}  // namespace ls
