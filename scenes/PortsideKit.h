// Portside's places: the harbour of the docks and the night, and the city block of rooftops the convoy drives
// through.
#pragma once

#include <cstdint>

namespace ls {

class Transform;

class PortsideKit {
 public:
  // Quays, cranes, container stacks and the water; the player on a warehouse roof at the origin.
  static void Harbour(Transform* world, uint32_t seed, bool night);
  // A block of flat roofs and streets below; the player on a roof at the origin.
  static void Rooftops(Transform* world, uint32_t seed);
};

}  // namespace ls
