// The world's air and water: open water moves in game time, is drawn apart from the baked scenery and
// splashes a round without holding anything up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/WaterSurface.h"
#include "state/GameLayers.h"
#include "tests/GameFixture.h"
#include "weapons/MissionSounds.h"

namespace ls::testing {
namespace {

class WorldLookTest : public GameFixture {};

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
