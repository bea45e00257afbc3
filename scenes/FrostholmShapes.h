// Faceted shapes for Frostholm's props: cones, rock lumps and extruded profiles, every face flat.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;

// Each shape stands on its origin (its foot at y = 0) unless noted, with uvs in metres and its faces
// unshared, so each face takes one light and reads as a facet.
class FrostholmShapes {
 public:
  // A cone of `sides` faces from a ring of `bottom` radius to one of `top` radius (a point at 0),
  // turned `turn` of a face about the vertical; `closed` puts on its foot and (for a frustum) its top,
  // which what stands on the ground or inside something else can do without.
  static std::shared_ptr<Mesh> Cone(float bottom, float top, float height, int sides, bool closed,
                                    float turn = 0);
  // A lump of rock `size` across and tall: rings of jittered corners narrowing to a blunt top, made
  // from `seed`. Only the faces between heights `from` and `to` (shares of its height) are built, so
  // the same lump gives a rock and, grown a little, the snow on its top.
  static std::shared_ptr<Mesh> Lump(Vec3 size, int sides, uint32_t seed, float from = 0, float to = 1,
                                    float grow = 1);
  // A convex `profile` in the z-y plane (corners in order) drawn out along x over `length`, centred
  // on x = 0; its faces split into cells of about `cell` metres so baked light can vary across them.
  // A face lying flat at or below y = 0 is left out: it would only ever face the ground.
  static std::shared_ptr<Mesh> Extrusion(const std::vector<Vec2>& profile, float length, float cell);
  // A thin beam of `sides` faces `thickness` across from `a` to `b`, in the space a and b are in (not
  // standing on the origin); open at its ends, which are too small to see.
  static std::shared_ptr<Mesh> Beam(Vec3 a, Vec3 b, float thickness, int sides);
};

}  // namespace ls
