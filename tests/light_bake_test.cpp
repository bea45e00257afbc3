// Light baked into the scenery when a scene is built: shadows fall away from the sun, corners darken,
// lamps light only what they see, and every mission scene bakes the same colours each time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/LightBaker.h"
#include "platform/render/Mesh.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

// A 2 x 4 x 2 pillar standing on open ground at the origin; the sun travels along +x and down at 45°,
// so the pillar's shadow runs from x = 1 to x = 5.
struct PillarWorld {
  LightBaker baker;
  const Vec3 sun = glm::normalize(Vec3(1, -1, 0));
  PillarWorld() { baker.AddBox(Mat4(1), Vec3(-1, 0, -1), Vec3(1, 4, 1)); }
  // The ground's lit colour at a point, baked from white.
  float GroundAt(Vec3 p, const LightBaker::Sky& sky) const {
    Mesh m;
    m.positions = {p};
    m.normals = {Vec3(0, 1, 0)};
    baker.Bake(m, sky);
    return m.colors[0].g;
  }
};

TEST(LightBakerTest, ShadowsFallAwayFromTheSunAndCornersDarken) {
  PillarWorld w;
  const Vec3 up(0, 1, 0);
  EXPECT_EQ(w.baker.SunVisibility({3, 0, 0}, up, w.sun), 0) << "in the pillar's shadow";
  EXPECT_EQ(w.baker.SunVisibility({6, 0, 0}, up, w.sun), 1) << "past the shadow's end";
  EXPECT_EQ(w.baker.SunVisibility({-3, 0, 0}, up, w.sun), 1) << "on the sun's side";
  EXPECT_EQ(w.baker.SunVisibility({0, 0, 3}, up, w.sun), 1) << "beside the pillar";
  // The pillar's face turned from the sun gets no sunlight to lose; its sunny face is not shadowed by
  // the pillar itself.
  EXPECT_EQ(w.baker.SunVisibility({1, 2, 0}, {1, 0, 0}, w.sun), 1);
  EXPECT_EQ(w.baker.SunVisibility({-1, 2, 0}, {-1, 0, 0}, w.sun), 1);

  EXPECT_EQ(w.baker.Occlusion({-6, 0, 0}, up), 0) << "open ground";
  float corner = w.baker.Occlusion({-1.1f, 0, 0}, up);
  float nearby = w.baker.Occlusion({-2.5f, 0, 0}, up);
  EXPECT_GT(corner, nearby) << "the foot of the wall is darker than a step away";
  EXPECT_GT(nearby, 0);
  EXPECT_LT(corner, 1);

  LightBaker::Sky sky;
  sky.sunDirection = w.sun;
  sky.sunColor = Vec3(1);
  sky.ambient = Vec3(0.4f);
  float open = w.GroundAt({-6, 0, 0}, sky), foot = w.GroundAt({-1.1f, 0, 0}, sky);
  float shade = w.GroundAt({3, 0, 0}, sky);
  EXPECT_GT(open, foot);
  EXPECT_GT(foot, shade) << "sunlit but occluded is still brighter than shadow";
  // Open ground takes the renderer's own light: ambient with the sky side, plus the sun.
  EXPECT_NEAR(open, 0.4f * (0.75f + 0.35f) + std::sqrt(0.5f), 1e-5f);
}

TEST(LightBakerTest, LampsLightWhatTheySeeWithinTheirRange) {
  PillarWorld w;
  LightBaker::Sky night;
  night.sunColor = Vec3(0);
  night.ambient = Vec3(0.1f);
  night.lamps.push_back({Vec3(-4, 3, 0), Vec3(1, 0.8f, 0.5f), 10});
  float dark = w.GroundAt({-4, 0, -12}, night);  // out of range
  float under = w.GroundAt({-4, 0, 0}, night);
  float behind = w.GroundAt({4, 0, 0}, night);  // in range, but the pillar stands between
  EXPECT_NEAR(under, dark + 0.8f * 0.49f, 1e-5f) << "green 0.8, 3 m of 10: (1 - 0.3)^2";
  EXPECT_NEAR(behind, w.GroundAt({4, 0, 30}, night), 1e-6f) << "the pillar hides the lamp";
  EXPECT_NEAR(dark, 0.1f * (0.75f + 0.35f), 1e-6f);
}

TEST(LightBakerTest, ASurfaceInsideAWrappingBandIsNotShadowedByIt) {
  // A thin band just around a wall (the windows of a building): the wall's own vertices lie inside it.
  LightBaker baker;
  baker.AddBox(Mat4(1), Vec3(-5, 1, -0.52f), Vec3(5, 2, 0.52f));
  EXPECT_EQ(baker.SunVisibility({0, 1.5f, -0.5f}, {0, 0, -1}, glm::normalize(Vec3(0, -1, 1))), 1);
}

// The merged scenery of every mission scene, its colours as raw bytes.
std::vector<uint8_t> SceneryBytes(Engine& engine, int* meshes, float* darkest, float* brightest) {
  std::vector<uint8_t> out;
  *meshes = 0;
  *darkest = 1e9f;
  *brightest = -1e9f;
  for (auto& o : engine.objects()) {
    if (o->name.rfind("SceneryMesh", 0) != 0 || o->destroyRequested()) continue;
    MeshRenderer* r = o->GetComponent<MeshRenderer>();
    if (!r || !r->mesh) continue;
    ++*meshes;
    EXPECT_TRUE(r->material.unlit) << "baked light is drawn as it is";
    const auto& c = r->mesh->colors;
    EXPECT_EQ(c.size(), r->mesh->positions.size());
    for (const Vec4& v : c) {
      float lum = v.r + v.g + v.b;
      *darkest = std::min(*darkest, lum);
      *brightest = std::max(*brightest, lum);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.data());
    out.insert(out.end(), bytes, bytes + c.size() * sizeof(Vec4));
  }
  return out;
}

class SceneLightTest : public GameFixture {};

TEST_F(SceneLightTest, EveryMissionSceneBakesTheSameLightEachTime) {
  for (const char* scene : {"PortsideDocks", "PortsideNight", "PortsideConvoy", "DustvaleMarket",
                            "DustvaleCanyon", "FrostholmPass", "FrostholmDam", "FrostholmSummit"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    int meshes = 0;
    float darkest = 0, brightest = 0;
    std::vector<uint8_t> first = SceneryBytes(*engine, &meshes, &darkest, &brightest);
    ASSERT_GT(meshes, 0);
    EXPECT_GT(brightest, darkest * 2) << "shadow and light differ";
    Enter("Splash");
    Enter(scene);
    int again = 0;
    float d2 = 0, b2 = 0;
    std::vector<uint8_t> second = SceneryBytes(*engine, &again, &d2, &b2);
    EXPECT_EQ(again, meshes);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::memcmp(first.data(), second.data(), first.size()) == 0) << "bit for bit";
  }
}

}  // namespace
}  // namespace ls::testing
