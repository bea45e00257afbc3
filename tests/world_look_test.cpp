// The world's air and water: open water moves in game time, is drawn apart from the baked scenery and
// splashes a round without holding anything up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkyDome.h"
#include "platform/render/WaterSurface.h"
#include "state/GameLayers.h"
#include "tests/GameFixture.h"
#include "weapons/MissionSounds.h"

namespace ls::testing {
namespace {

class WorldLookTest : public GameFixture {
 protected:
  // The largest face of a renderer's mesh in square metres: its bounds, scaled as it is drawn.
  static float LargestFace(MeshRenderer* r) {
    Mat4 m = r->transform()->localToWorldMatrix();
    Vec3 e = (r->mesh->boundsMax() - r->mesh->boundsMin()) *
             Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
    return std::max({e.x * e.y, e.y * e.z, e.x * e.z});
  }
  // The scene's pieces (drawn or merged away into the scenery) with a face over `area` and no surface.
  std::vector<std::string> BareFaces(float area) {
    std::vector<std::string> bare;
    for (auto& o : engine->objects()) {
      if (o->destroyRequested() || o->name.rfind("SceneryMesh", 0) == 0) continue;
      for (MeshRenderer* r : o->GetComponents<MeshRenderer>())
        if (r->mesh && r->material.texture.empty() && LargestFace(r) > area) bare.push_back(o->name);
    }
    return bare;
  }
};

TEST_F(WorldLookTest, WaterMovesInGameTimeSplashesARoundAndHoldsNothingUp) {
  struct Case {
    const char* scene;
    const char* path;
    const char* city;
  } cases[] = {{"PortsideDocks", "World/Water", "Portside"},
               {"PortsideNight", "World/Water", "Portside"},
               {"FrostholmDam", "World/Reservoir", "Frostholm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Enter(c.scene);
    GameObject* water = At(c.path);
    ASSERT_NE(water, nullptr);
    auto* surface = water->GetComponent<WaterSurface>();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->mesh && !surface->mesh->indices.empty());
    // Moving water cannot wear light baked once: it has no renderer for the scenery merge to take.
    EXPECT_EQ(water->GetComponent<MeshRenderer>(), nullptr);

    Time::SetTimeScale(1);
    double before = surface->phase();
    Frames(30);
    EXPECT_NEAR(surface->phase() - before, 0.5 * surface->speed, 1e-4) << "half a second of game time";
    Time::SetTimeScale(0);
    double paused = surface->phase();
    Frames(30);
    EXPECT_EQ(surface->phase(), paused) << "a paused game's water stands still";
    Time::SetTimeScale(1);

    // A round coming down on it lands on its surface and is heard and seen as a splash.
    Vec3 top = water->transform()->position();
    Vec3 above = top + Vec3(3, 30, 4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(above, Vec3(0, -1, 0), &hit, 100, Physics::kDefaultRaycastLayers, false));
    EXPECT_EQ(hit.gameObject, water);
    EXPECT_NEAR(hit.point.y, top.y, 1e-3f);
    EXPECT_EQ(MissionSounds::ImpactClipOf(hit, c.city), "impact_water");

    // A body dropped on it sinks through: resting on the water, its middle would be a radius above it.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->localPosition = top + Vec3(3, 2, 4);
    ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
    ball->AddComponent<Rigidbody>();
    Seconds(1.5);
    EXPECT_LT(ball->transform()->position().y, top.y + 0.15f);
    for (int layer : {Physics::kDefaultLayer, GameLayers::Player, GameLayers::Enemy})
      EXPECT_TRUE(Physics::GetIgnoreLayerCollision(water->layer, layer)) << layer;
  }
}

// The disc of the sun is drawn where the scene's light comes from: dead ahead when the view looks up
// the light's rays, off to the side as the view turns, nowhere when it is behind.
TEST_F(WorldLookTest, TheSunsDiscSitsWhereTheScenesLightComesFrom) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->localRotation = math::Euler(24, 70, 0);  // the docks' low sun
  Vec3 toward = SkyDome::TowardSun(sun->transform()->forward());
  EXPECT_GT(toward.y, 0.3f) << "a sun 24 degrees up";
  GameObject* eye = GameObject::Create("Eye");
  eye->transform()->localPosition = Vec3(40, 8, -30);  // where the camera stands does not move the sun
  auto* cam = eye->AddComponent<Camera>();
  const float aspect = 16.0f / 9.0f;
  auto rectWhenTurned = [&](float yaw, Vec4* rect) {
    eye->transform()->localRotation = math::Euler(-24, 250 + yaw, 0);
    Mat4 viewProj = cam->ProjectionMatrix(aspect) * cam->ViewMatrix();
    return SkyDome::DiscRect(viewProj, toward, 3.2f, rect);
  };
  Vec4 r;
  ASSERT_TRUE(rectWhenTurned(0, &r));
  EXPECT_NEAR(r.x + r.z * 0.5f, 0, 1e-3f);
  EXPECT_NEAR(r.y + r.w * 0.5f, 0, 1e-3f);
  float half = std::tan(glm::radians(3.2f)) / std::tan(glm::radians(cam->fieldOfView * 0.5f));
  EXPECT_NEAR(r.w * 0.5f, half, 2e-3f);
  EXPECT_NEAR(r.z, r.w / aspect, 2e-3f) << "round on a wide screen";

  ASSERT_TRUE(rectWhenTurned(20, &r)) << "20 degrees right of the sun it is still in view";
  EXPECT_LT(r.x + r.z * 0.5f, -0.2f) << "on the left";
  EXPECT_FALSE(rectWhenTurned(70, &r)) << "past the edge of the view";
  EXPECT_FALSE(rectWhenTurned(180, &r)) << "behind";
}

// The range's ground, bank, walls and roof, and every mission's perch, wear a surface: no large plane
// is left in a flat colour.
TEST_F(WorldLookTest, TheRangeAndThePerchesWearSurfaces) {
  Enter("Range");
  EXPECT_EQ(BareFaces(12), std::vector<std::string>{});
  for (const char* name : {"Ground", "Berm", "LeftWall", "RightWall", "Roof", "FiringPad"}) {
    GameObject* piece = At(std::string("World/") + name);
    ASSERT_NE(piece, nullptr) << name;
    EXPECT_FALSE(piece->GetComponent<MeshRenderer>()->material.texture.empty()) << name;
  }
  for (const char* scene : {"PortsideDocks", "PortsideNight", "PortsideConvoy", "DustvaleMarket",
                            "DustvaleCanyon", "FrostholmPass", "FrostholmDam", "FrostholmSummit"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    GameObject* perch = At("World/Perch");
    ASSERT_NE(perch, nullptr);
    EXPECT_FALSE(perch->GetComponent<MeshRenderer>()->material.texture.empty());
    EXPECT_GT(LargestFace(perch->GetComponent<MeshRenderer>()), 12) << "the perch is a large plane";
  }
}

TEST(WaterGridTest, CellsAreFinestWhereThePlayerWatchesAndTheGridFillsItsSize) {
  // The harbour's water: 400 x 200 m, its near edge 60 m in front of the player at the origin.
  auto mesh = WaterSurface::Grid(Vec2(400, 200), Vec2(0, -160));
  ASSERT_FALSE(mesh->positions.empty());
  EXPECT_EQ(mesh->boundsMin(), Vec3(-200, 0, -100));
  EXPECT_EQ(mesh->boundsMax(), Vec3(200, 0, 100));
  std::set<float> xs, zs;
  for (Vec3 p : mesh->positions) xs.insert(p.x), zs.insert(p.z);
  auto gapAt = [](const std::set<float>& lines, float at) {
    auto hi = lines.upper_bound(at);
    return *hi - *std::prev(hi);
  };
  EXPECT_LE(gapAt(xs, 0.5f), 3.01f) << "straight ahead of the player";
  EXPECT_GT(gapAt(xs, 190), 10.0f) << "far to the side";
  EXPECT_LT(gapAt(zs, -99), gapAt(zs, 90)) << "the near edge is finer than the far one";
  EXPECT_LT(mesh->indices.size() / 3, 4000u) << "a modest grid";
}

}  // namespace
}  // namespace ls::testing
