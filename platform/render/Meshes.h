// Primitive meshes built in code: box, cylinder, capsule, sphere, plane, terrain grid.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;

// Primitive builders, each centred on the origin unless noted.
namespace meshes {
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1));
// A box whose faces are grids of cells no longer than `cell` on a side (at most 4 along a side, so
// long faces have longer cells), so light baked into its vertices can vary across a face;
// neighbouring faces split their shared edges alike. Uvs in metres.
std::shared_ptr<Mesh> TiledBox(Vec3 size, float cell);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 12);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 10);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
// In the x-z plane, facing up.
std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10);
// Facing up, with cell edges at the given x and z lines (each list rising); uvs in metres.
std::shared_ptr<Mesh> GridPlane(const std::vector<float>& xs, const std::vector<float>& zs);
// A grid of `cellsX` x `cellsZ` cells with heights from `height(x, z)` in world units.
std::shared_ptr<Mesh> Terrain(float width, float depth, int cellsX, int cellsZ,
                              float (*height)(float, float));
// Adds to `m` the face a-b-c-d split into nu x nv cells (for baked light), its outside the side its
// normal `n` points to, wound as Box's faces are (a-b one edge, a-d the other); uvs in metres.
void TiledFace(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, int nu, int nv);
}  // namespace meshes

}  // namespace ls
