// Meshes for Dustvale's props: tapered solids from an outline, faceted rocks, sagging cloth, palm
// trunks and fronds. Faces are flat (each triangle its own normal) and uvs run in metres.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;

class DustvaleShapes {
 public:
  // The outline (x, z, convex, either way round) at y = 0, narrowed to `topScale` of itself and moved
  // by `topShift` at y = `height`. Sides are split into cells of at most kBakeCell so baked light can
  // vary across them; the top is closed when `cap`, the bottom never (it stands on something).
  static std::shared_ptr<Mesh> Frustum(const std::vector<Vec2>& outline, float height, float topScale = 1,
                                       Vec2 topShift = Vec2(0), bool cap = true);
  // A regular polygon of `sides` round the origin, `rx` by `rz`.
  static std::vector<Vec2> Polygon(int sides, float rx, float rz, float turn = 0);
  // A rectangle `w` x `d` with its corners cut back by `corner`: an eight-sided outline that reads as a
  // rounded edge in the sun.
  static std::vector<Vec2> Softened(float w, float d, float corner);
  // A rough outline round an ellipse `rx` by `rz`: each of `sides` corners pushed in or out by up to
  // `jitter` of the radius, picked by `seed`.
  static std::vector<Vec2> Rough(int sides, float rx, float rz, float jitter, uint32_t seed);
  // A faceted rock of about `size`, its base flattened: corners of a coarse sphere pushed in and out.
  static std::shared_ptr<Mesh> Rock(Vec3 size, uint32_t seed);
  // A cloth `w` (x) by `d` (z), seen from both sides: it sags `sag` between its edges along x and falls
  // `slope` from its back edge (+z) to its front edge.
  static std::shared_ptr<Mesh> Cloth(float w, float d, float sag, float slope);
  // A flat panel `w` by `h` standing upright and facing -z (both ways when `twoSided`): a window, a door
  // or a banner set flat on a wall, or washing on a line.
  static std::shared_ptr<Mesh> Panel(float w, float h, bool twoSided = false);
  // A palm frond from the origin out along +z, `length` long: it rises, then droops by `droop`, its
  // leaflets folded down along the rib; both sides drawn.
  static std::shared_ptr<Mesh> Frond(float length, float width, float droop);
};

}  // namespace ls
