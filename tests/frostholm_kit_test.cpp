// Frostholm's kit: its shapes face outwards, the sight lines keep props out of the missions' lines,
// and each of the city's scenes builds its props in its surfaces without hiding an enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "play/MissionSceneLayout.h"
#include "scenes/FrostholmShapes.h"
#include "scenes/MissionSceneKit.h"
#include "scenes/SightLines.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

// Every triangle of `m` is wound as its normal says and faces away from the upright axis of the shape
// at its own height (or, for what faces up or down, away from the shape's middle height).
void ExpectFacesOutward(const Mesh& m, float middle, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  int wrong = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
    Vec3 wound = glm::cross(b - a, c - a);
    Vec3 n = m.normals[m.indices[i]];
    Vec3 mid = (a + b + c) / 3.0f;
    Vec3 away = std::abs(n.y) > 0.9f ? Vec3(0, mid.y - middle, 0) : Vec3(mid.x, 0, mid.z);
    if (glm::dot(wound, n) <= 0 || glm::dot(n, away) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "of " << m.indices.size() / 3 << " triangles";
}

TEST(FrostholmShapesTest, EveryFaceLooksOutwards) {
  ExpectFacesOutward(*FrostholmShapes::Cone(2, 0, 5, 7, true, 0.3f), 2.5f, "cone");
  ExpectFacesOutward(*FrostholmShapes::Cone(3, 2.5f, 20, 8, true), 10, "frustum");
  ExpectFacesOutward(*FrostholmShapes::Lump(Vec3(30, 40, 24), 9, 7), 14, "tall lump");
  ExpectFacesOutward(*FrostholmShapes::Lump(Vec3(3, 1.2f, 2.5f), 7, 8), 0.4f, "flat lump");
  // A profile of the dam's taper, drawn out along x: its middle is the profile's.
  auto wall = FrostholmShapes::Extrusion({{64, 0}, {67, 18}, {73, 18}, {73, 0}}, 90, 5);
  for (Vec3& p : wall->positions) p.z -= 69.25f;
  ExpectFacesOutward(*wall, 9, "extruded profile");
  ExpectFacesOutward(*FrostholmShapes::Beam(Vec3(0), Vec3(0, 6, 0), 0.2f, 3), 3, "upright beam");
  // A beam at a slant still runs from one end to the other, no thicker than asked.
  const Vec3 a(1, 2, 3), b(4, 8, -2);
  auto wire = FrostholmShapes::Beam(a, b, 0.1f, 3);
  ASSERT_FALSE(wire->positions.empty());
  for (Vec3 p : wire->positions) {
    float t = glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
    EXPECT_NEAR(glm::length(p - (a + (b - a) * t)), 0.05f, 1e-4f);
    EXPECT_TRUE(std::abs(t) < 1e-4f || std::abs(t - 1) < 1e-4f) << t;
  }
}

TEST(FrostholmShapesTest, ALumpSplitsIntoRockAndTheSnowOnItsTop) {
  const Vec3 size(10, 8, 9);
  auto whole = FrostholmShapes::Lump(size, 7, 42);
  auto rock = FrostholmShapes::Lump(size, 7, 42, 0, 0.7f);
  auto snow = FrostholmShapes::Lump(size, 7, 42, 0.7f, 1, 1.03f);
  EXPECT_EQ(rock->indices.size() + snow->indices.size(), whole->indices.size()) << "every face once";
  EXPECT_GT(snow->boundsMax().y, whole->boundsMax().y) << "the snow lies over the rock's top";
  EXPECT_LT(rock->boundsMax().y, size.y * 0.8f);
  EXPECT_GT(snow->boundsMin().y, size.y * 0.5f);
  // The same seed, the same lump; another seed, another.
  EXPECT_EQ(FrostholmShapes::Lump(size, 7, 42)->positions, whole->positions);
  EXPECT_NE(FrostholmShapes::Lump(size, 7, 43)->positions, whole->positions);
}

TEST(SightLinesTest, KeepsPiecesOutOfTheLinesAndOffWhereEnemiesMove) {
  // A player 10 m up at the origin; an enemy 40 m ahead walking 8 m to the right, with cover to its
  // left; another up a lift.
  MissionSceneLayout plan;
  MissionSetupLayout setup;
  setup.start = Vec3(0, 10, 0);
  EnemySpot walker;
  walker.position = Vec3(0, 0, 40);
  walker.patrol = {Vec3(0, 0, 40), Vec3(8, 0, 40)};
  walker.cover = {Vec3(-4, 0, 40)};
  EnemySpot rider;
  rider.position = Vec3(-20, 0, 30);
  rider.ride = 1;
  setup.enemies = {walker, rider};
  plan.setups.push_back(setup);
  SightLines open(&plan);

  struct Case {
    Vec3 foot;
    float radius, height;
    bool clear;
    const char* why;
  } cases[] = {
      {{0, 0, 20}, 1, 8, false, "a tree halfway to the enemy"},
      {{0, 0, 20}, 1, 1, true, "a low rock under the line from above"},
      {{0, 0, 36}, 0.5f, 1, false, "a rock just before the enemy's feet"},
      {{8, 0, 42}, 0.5f, 1, false, "at the far end of the patrol"},
      {{-4, 0, 43}, 0.5f, 1, false, "where it runs for cover"},
      {{14, 0, 20}, 2, 10, true, "well aside of every line"},
      {{-20, 0, 40}, 2, 10, true, "behind the lift, past the line's end"},
      {{-10, 0, 15}, 1, 8, false, "in the line to the rider at the top of its lift"},
      {{0, 0, 80}, 3, 30, true, "behind the enemy"},
  };
  for (const Case& c : cases) EXPECT_EQ(open.Clear(c.foot, c.radius, c.height), c.clear) << c.why;

  SightLines none(nullptr);
  EXPECT_EQ(none.lines(), 0u);
  EXPECT_TRUE(none.Clear(Vec3(0, 0, 20), 1, 8)) << "no plan, nothing to keep open";
}

// Whether the segment a-b passes through the box lo..hi.
bool SegmentHitsBox(Vec3 a, Vec3 b, Vec3 lo, Vec3 hi) {
  float enter = 0, leave = 1;
  Vec3 d = b - a;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(d[k]) < 1e-9f) {
      if (a[k] < lo[k] || a[k] > hi[k]) return false;
      continue;
    }
    float t0 = (lo[k] - a[k]) / d[k], t1 = (hi[k] - a[k]) / d[k];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

struct Bounds {
  Vec3 lo{1e9f}, hi{-1e9f};
};

// The world box of what a renderer draws.
Bounds WorldBounds(const MeshRenderer& r) {
  Bounds b;
  Mat4 m = r.transform()->localToWorldMatrix();
  Vec3 lo = r.mesh->boundsMin(), hi = r.mesh->boundsMax();
  for (int i = 0; i < 8; ++i) {
    Vec3 p(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    Vec3 w = Vec3(m * Vec4(p, 1));
    b.lo = glm::min(b.lo, w);
    b.hi = glm::max(b.hi, w);
  }
  return b;
}

class FrostholmKitTest : public GameFixture {
 protected:
  // The scenery's own pieces (not the merged meshes drawn in their place).
  std::vector<MeshRenderer*> Pieces() {
    std::vector<MeshRenderer*> out;
    GameObject* world = At("World");
    if (!world) return out;
    for (MeshRenderer* r : world->GetComponentsInChildren<MeshRenderer>(true))
      if (r->mesh && r->gameObject()->name.rfind("SceneryMesh", 0) != 0) out.push_back(r);
    return out;
  }
};

TEST_F(FrostholmKitTest, EachSceneBuildsItsPropsInTheCitysSurfaces) {
  const std::vector<std::string> everywhere = {"Pine",     "Rock",      "Boulder", "SnowBank",
                                               "SnowPole", "PowerLine", "Fence"};
  struct Scene {
    const char* name;
    std::vector<std::string> own;
  } scenes[] = {
      {"FrostholmPass", {"Cabin"}},
      {"FrostholmDam", {"DamWall", "IntakeTower", "GateHouse", "Cabin"}},
      {"FrostholmSummit", {"Station", "Mast", "Cabin"}},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    Enter(s.name);
    std::vector<std::string> want = everywhere;
    want.insert(want.end(), s.own.begin(), s.own.end());
    for (const std::string& name : want) EXPECT_GT(CountNamed(name), 0) << name;
    EXPECT_GE(CountNamed("Pine"), 20) << "a valley of pines, not a few trees";
    EXPECT_EQ(CountNamed("Tree"), 0) << "the round trees are gone";

    std::vector<MeshRenderer*> pieces = Pieces();
    ASSERT_GT(pieces.size(), 100u);
    std::set<std::string> worn;
    int faceted = 0;
    for (MeshRenderer* r : pieces) {
      const std::string& tex = r->material.texture;
      if (!tex.empty()) {
        EXPECT_TRUE(TextureLibrary::Has(tex)) << r->gameObject()->name << " wears " << tex;
        worn.insert(tex);
      }
      Vec3 span = r->mesh->boundsMax() - r->mesh->boundsMin();
      float spans[3] = {span.x, span.y, span.z};
      std::sort(spans, spans + 3);
      EXPECT_FALSE(tex.empty() && spans[1] > 20) << r->gameObject()->name << " is a large plain plane";
      if (r->mesh->name == "Lump" || r->mesh->name == "Cone" || r->mesh->name == "Extrusion") ++faceted;
      // The rocks are faceted lumps now, not boxes.
      if (r->transform()->parent() && r->transform()->parent()->gameObject()->name == "Rock") {
        EXPECT_EQ(r->mesh->name, "Lump");
      }
    }
    EXPECT_GT(faceted, static_cast<int>(pieces.size()) / 3);
    for (const char* tex : {"surface_snow", "surface_rock", "surface_planks"})
      EXPECT_TRUE(worn.count(tex)) << tex;
  }
}

TEST_F(FrostholmKitTest, NoPropStandsBetweenTheStartAndAnEnemy) {
  // What the enemies stand on, or what lies flat under the lines, may be crossed.
  const std::set<std::string> underfoot = {"Ground", "Road", "Perch", "PerchKerb", "DamWalk", "Reservoir"};
  for (const char* scene : {"FrostholmPass", "FrostholmDam", "FrostholmSummit"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    const MissionSceneLayout* plan = MissionSceneKit::CurrentPlan(scene);
    ASSERT_NE(plan, nullptr);
    std::vector<std::pair<std::string, Bounds>> boxes;
    for (MeshRenderer* r : Pieces())
      if (!underfoot.count(r->gameObject()->name)) boxes.push_back({r->gameObject()->name, WorldBounds(*r)});
    int lines = 0;
    for (const MissionSetupLayout& s : plan->setups) {
      ASSERT_TRUE(s.start);
      Vec3 eye = *s.start + Vec3(0, 0.8f, 0);
      for (const EnemySpot& e : s.enemies)
        for (float h : {1.3f, 1.7f}) {
          Vec3 at = e.position + Vec3(0, h, 0);
          ++lines;
          for (const auto& [name, b] : boxes)
            EXPECT_FALSE(SegmentHitsBox(eye, at, b.lo, b.hi))
                << s.name << ": " << name << " hides the enemy at " << e.position.x << ", " << e.position.z;
        }
    }
    EXPECT_GT(lines, 20);
  }
}

}  // namespace
}  // namespace ls::testing
