// Frostholm's places: the mountain pass, the dam and the summit station, in snow under a low sun.
#pragma once

#include <cstdint>

namespace ls {

class Transform;

class FrostholmKit {
 public:
  // Snowfields, rock walls and firs along a road; the player on a ledge at the origin.
  static void Mountain(Transform* world, uint32_t seed, bool dam, bool summit);
};

}  // namespace ls
