// Coarser forms of the round primitives: fewer triangles, an honest bound on how far they stray from
// the shape, and the choice of form by how many pixels a unit of the mesh spans.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/render/Mesh.h"

using namespace ls;

namespace {

// How far a point strays from the ideal shape the builder approximates.
using Deviation = std::function<float(Vec3)>;

// The worst deviation over the surface: corners, edge midpoints and triangle centres.
float WorstDeviation(const Mesh& m, const Deviation& off) {
  float worst = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    for (Vec3 p : {a, (a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) / 3.0f})
      worst = std::max(worst, off(p));
  }
  return worst;
}

TEST(MeshLod, RoundPrimitivesCarryCoarserFormsWithAnHonestError) {
  const float r = 0.5f;
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    Deviation off;
  };
  auto radial = [r](Vec3 p) { return std::abs(std::hypot(p.x, p.z) - r); };
  const Case cases[] = {
      {"sphere", meshes::Sphere(r, 12, 8), [r](Vec3 p) { return std::abs(glm::length(p) - r); }},
      {"fine sphere", meshes::Sphere(r, 32, 24), [r](Vec3 p) { return std::abs(glm::length(p) - r); }},
      // The side and the rim only: the caps' inner points are not on the round surface.
      {"cylinder", meshes::Cylinder(r, 2, 12),
       [&](Vec3 p) { return std::abs(p.y) < 0.999f ? radial(p) : std::max(0.0f, std::hypot(p.x, p.z) - r); }},
      {"capsule", meshes::Capsule(r, 2, 10),
       [&](Vec3 p) {
         float half = 1 - r, y = std::max(0.0f, std::abs(p.y) - half);
         return std::abs(std::hypot(std::hypot(p.x, p.z), y) - r);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.mesh->lods.empty());
    size_t triangles = c.mesh->indices.size();
    float error = 0;
    for (const Mesh::Lod& lod : c.mesh->lods) {
      ASSERT_TRUE(lod.mesh);
      EXPECT_LT(lod.mesh->indices.size(), triangles) << "each form is coarser than the one before";
      EXPECT_GT(lod.error, error) << "and strays further";
      triangles = lod.mesh->indices.size();
      error = lod.error;
      // The stated error bounds what the form really shows, and not by a mile either (a bound far
      // above the truth would keep the coarse forms from ever being used).
      float seen = WorstDeviation(*lod.mesh, c.off);
      EXPECT_LE(seen, lod.error * 1.001f + 1e-6f);
      EXPECT_GE(seen, lod.error * 0.5f);
      // Inside the sphere round the full mesh's bounds, which the renderer culls with.
      Vec3 lo = c.mesh->boundsMin(), hi = c.mesh->boundsMax();
      for (Vec3 p : lod.mesh->positions)
        EXPECT_LE(glm::length(p - (lo + hi) * 0.5f), glm::length(hi - lo) * 0.5f + 1e-5f);
      ASSERT_EQ(lod.mesh->normals.size(), lod.mesh->positions.size());
      ASSERT_EQ(lod.mesh->uvs.size(), lod.mesh->positions.size());
    }
  }
}

TEST(MeshLod, ShapesThatCannotGetCoarserHaveNoCoarserForms) {
  for (const auto& m : {meshes::Box(), meshes::Plane(), meshes::Cylinder(0.5f, 1, 6),
                        meshes::Sphere(0.5f, 6, 4), meshes::Terrain(10, 10, 2, 2, nullptr)})
    EXPECT_TRUE(m->lods.empty()) << m->name;
}

TEST(MeshLod, PicksTheCoarsestFormWithinAPixel) {
  auto sphere = meshes::Sphere(0.5f, 12, 8);
  ASSERT_EQ(sphere->lods.size(), 2u);
  const float fine = sphere->lods[0].error, coarse = sphere->lods[1].error;
  const float px = Mesh::kLodPixelError;
  struct Case {
    const char* name;
    float pixelsPerUnit;
    const Mesh::Lod* expected;
  };
  const Case cases[] = {
      {"large on screen", 10 * px / fine, nullptr},
      {"just too large for the first form", 1.01f * px / fine, nullptr},
      {"the first form just fits", 0.99f * px / fine, &sphere->lods[0]},
      {"between the two", (px / coarse + px / fine) / 2, &sphere->lods[0]},
      {"the coarsest just fits", 0.99f * px / coarse, &sphere->lods[1]},
      {"a speck", 0.001f, &sphere->lods[1]},
      {"nothing to measure", 0, nullptr},
      {"behind or broken", -5, nullptr},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sphere->LodFor(c.pixelsPerUnit), c.expected);
  }
}

TEST(MeshLod, ChangingAMeshDropsItsCoarserForms) {
  auto cylinder = meshes::Cylinder(0.5f, 1, 12);
  ASSERT_FALSE(cylinder->lods.empty());
  EXPECT_NE(cylinder->LodFor(0.01f), nullptr);
  // Grown by a box on top: the old coarser forms no longer look like it.
  cylinder->Append(*meshes::Box(), glm::translate(Mat4(1), Vec3(0, 1, 0)));
  EXPECT_TRUE(cylinder->lods.empty());
  EXPECT_EQ(cylinder->LodFor(0.01f), nullptr);
}

}  // namespace
