// Frostholm's places: the mountain pass, the dam and the summit station, in snow under a low sun.
#pragma once

#include <cstdint>

#include "platform/engine/MathUtil.h"

namespace ls {

class SightLines;
class Transform;

// Each place keeps its missions' sight lines open: props that would stand in one are left out.
class FrostholmKit {
 public:
  // A road up a valley between rock faces, cabins and fences by the road; the player on a ledge.
  static void Pass(Transform* world, const SightLines& open);
  // A concrete dam across the valley, its crest walk, intake towers in the reservoir and a gate
  // house; the player on a ledge above the crest.
  static void Dam(Transform* world, const SightLines& open);
  // The station at the top of the valley with its radio mast.
  static void Summit(Transform* world, const SightLines& open);

 private:
  // What the three share: the snowfield, the perch, the road with its banks and poles, the rock faces
  // either side, pines, boulders and the peaks beyond. Drawn from `seed`.
  static void Valley(Transform* world, uint32_t seed, float perch, const SightLines& open);
  // A fence in sections, each left out where it would stand in a sight line.
  static void FenceWhereOpen(Transform* world, Vec3 from, Vec3 to, const SightLines& open);
};

}  // namespace ls
