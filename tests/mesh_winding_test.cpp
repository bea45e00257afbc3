// The front end draws only the outside of meshes, so every builder must wind its triangles the same
// way round as seen from outside: a shape wound the other way would vanish in the window.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/WeaponShowcase.h"

using namespace ls;

namespace {

// +1 when a triangle's corners turn the way the box's do about its normal, -1 the other way.
int Turn(const Mesh& m, size_t t) {
  Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
  Vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
  Vec3 face = glm::cross(b - a, c - a);
  // Triangles squeezed to nothing at a pole have no side to show.
  if (glm::length(face) < 1e-6f) return 0;
  float s = glm::dot(face, n);
  return s > 0 ? 1 : s < 0 ? -1 : 0;
}

TEST(MeshWinding, EveryBuilderWindsItsOutsideLikeTheBox) {
  auto box = meshes::Box();
  const int reference = Turn(*box, 0);
  ASSERT_NE(reference, 0);
  struct Builder {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
  };
  const Builder builders[] = {
      {"box",
       [] {
         return meshes::Box({2, 1, 3});
       }},
      {"cylinder", [] { return meshes::Cylinder(0.5f, 2, 12); }},
      {"capsule", [] { return meshes::Capsule(0.5f, 2, 10); }},
      {"sphere", [] { return meshes::Sphere(0.5f, 12, 8); }},
      {"plane", [] { return meshes::Plane(10, 10); }},
      {"tiled box",
       [] {
         return meshes::TiledBox({7, 2, 30}, 3);
       }},
      {"grid plane",
       [] {
         return meshes::GridPlane({-20, -4, 0, 3, 9}, {-5, 0, 2, 40});
       }},
      {"terrain",
       [] { return meshes::Terrain(10, 10, 4, 4, [](float x, float z) { return 0.2f * x - 0.1f * z; }); }},
      {"merged with a mirroring transform",
       [] {
         auto m = std::make_shared<Mesh>();
         m->Append(*meshes::Box(), glm::scale(Mat4(1), Vec3(-1, 1, 1)));
         return m;
       }},
      {"showcase rifle", [] { return WeaponShowcase::RifleMesh(); }},
  };
  for (const auto& b : builders) {
    SCOPED_TRACE(b.name);
    auto full = b.make();
    // The coarser forms drawn for small round things are wound the same way.
    std::vector<std::shared_ptr<Mesh>> forms{full};
    for (const auto& lod : full->lods) forms.push_back(lod.mesh);
    for (size_t f = 0; f < forms.size(); ++f) {
      SCOPED_TRACE(f == 0 ? "full" : "coarser form " + std::to_string(f));
      const auto& m = forms[f];
      ASSERT_EQ(m->indices.size() % 3, 0u);
      int wrong = 0, counted = 0;
      for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
        int turn = Turn(*m, t);
        if (turn == 0) continue;  // a corner of a pole or cap centre
        ++counted;
        if (turn != reference) ++wrong;
      }
      EXPECT_GT(counted, 0);
      EXPECT_EQ(wrong, 0) << "of " << counted << " triangles";
    }
  }
}

// Baked light needs vertices across a face; neighbouring faces must split their shared edge at the
// same points or the seam opens into cracks. Long sides stop at four cells, the unseen underside at one.
TEST(MeshWinding, ATiledBoxSplitsSharedEdgesAlikeAndKeepsTheBoxBounds) {
  auto m = meshes::TiledBox({7, 2, 30}, 3);  // 3 x 1 x 4 cells (30 m would be 10, capped)
  EXPECT_EQ(m->boundsMin(), Vec3(-3.5f, -1, -15));
  EXPECT_EQ(m->boundsMax(), Vec3(3.5f, 1, 15));
  EXPECT_EQ(m->positions.size(), 8u + 8u + 10u + 10u + 20u + 4u);
  // The top's right edge (x = 3.5, y = 1, along z) as the top and the +x face each split it.
  auto edge = [&](Vec3 normal) {
    std::set<float> zs;
    for (size_t i = 0; i < m->positions.size(); ++i)
      if (m->normals[i] == normal && m->positions[i].x == 3.5f && m->positions[i].y == 1)
        zs.insert(m->positions[i].z);
    return zs;
  };
  std::set<float> top = edge({0, 1, 0}), side = edge({1, 0, 0});
  EXPECT_EQ(top.size(), 5u);
  EXPECT_EQ(top, side);
}

}  // namespace
