// Primitive meshes built in code: box, cylinder, capsule, sphere, plane, terrain grid.
#pragma once

#include <memory>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;

// Primitive builders, each centred on the origin unless noted.
namespace meshes {
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1));
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 12);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 10);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
// In the x-z plane, facing up.
std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10);
// A grid of `cellsX` x `cellsZ` cells with heights from `height(x, z)` in world units.
std::shared_ptr<Mesh> Terrain(float width, float depth, int cellsX, int cellsZ,
                              float (*height)(float, float));
}  // namespace meshes

}  // namespace ls
