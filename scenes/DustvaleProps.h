// Dustvale's props, built in code: market stalls, adobe houses, palms, trucks, canyon rock, the
// compound's wall and gate, a minaret, cloth lines, barrels and dunes. Each is a root object of its
// own name under `parent`, standing on its `position` and turned `yaw` degrees; its pieces are static
// scenery for the merge, with colliders where a round should stop on them.
#pragma once

#include <cstdint>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

class DustvaleProps {
 public:
  // The cloth colours of the market, saturated against the mud walls; `n` wraps round.
  static Vec4 ClothColor(uint32_t n);
  // A stall 3 m wide: a counter of goods (baskets of spice, sacks, a rug over the front), four poles and
  // a cloth awning 2.6-2.9 m up that sags between them. The front is at -z.
  static GameObject* Stall(Transform* parent, Vec3 position, float yaw, Vec4 cloth, uint32_t seed);
  // A mud-brick house of `size`, its front (door and windows) at -z: softened corners, walls that
  // lean in, a parapet round the roof, beam ends under it; with an outside stair up the +x side and a
  // water tank on the roof when asked.
  static GameObject* AdobeHouse(Transform* parent, Vec3 position, Vec3 size, float yaw, Vec4 color,
                                uint32_t seed, bool stair, bool tank);
  // A date palm `height` tall whose trunk bends towards `leanYaw` (degrees about the vertical).
  static GameObject* Palm(Transform* parent, Vec3 position, float height, float leanYaw, uint32_t seed);
  // A small flatbed truck facing +z, its cab painted `paint`, with a load in the bed.
  static GameObject* Truck(Transform* parent, Vec3 position, float yaw, Vec4 paint, uint32_t seed);
  // A wall of layered rock `length` along z, `height` tall and `depth` deep, its face towards x *
  // `facing` (+1 or -1), all turned `yaw`: strata that step back as they rise, boulders fallen at its foot.
  static GameObject* RockWall(Transform* parent, Vec3 position, float length, float height, float depth,
                              float facing, uint32_t seed, float yaw = 0);
  // The mouth of a mine dug into a rock face at -z: a dark adit in a timber frame, rails running out of it
  // to a cart and a heap of spoil.
  static GameObject* MineEntrance(Transform* parent, Vec3 position, float yaw, uint32_t seed);
  static GameObject* Boulder(Transform* parent, Vec3 position, Vec3 size, uint32_t seed, bool solid = true);
  // A mud-brick wall from `a` to `b` on the ground, with merlons along its top when `crenellated`.
  static GameObject* CompoundWall(Transform* parent, Vec3 a, Vec3 b, float height, bool crenellated);
  // The compound's gate: two towers either side of an opening `width` wide, a lintel over it, its doors
  // standing open and a banner on each tower. Faces -z.
  static GameObject* Gate(Transform* parent, Vec3 position, float width);
  static GameObject* Minaret(Transform* parent, Vec3 position, float height);
  // A line strung from `a` to `b` with washing hung on it.
  static GameObject* ClothLine(Transform* parent, Vec3 a, Vec3 b, uint32_t seed);
  static GameObject* Barrel(Transform* parent, Vec3 position, Vec4 paint);
  // A low drift of sand `size` across (y its height), its lee side steep.
  static GameObject* Dune(Transform* parent, Vec3 position, Vec3 size, float yaw, uint32_t seed);
};

}  // namespace ls
