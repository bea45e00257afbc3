// Light baked into the scenery when a scene is built: shadows fall away from the sun, corners darken,
// lamps light only what they see, and every mission scene bakes the same colours each time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fps/FpsEnemy.h"
#include "platform/render/BakedLight.h"
#include "platform/render/LightBaker.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StandingLight.h"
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

TEST(LightBakerTest, WhatStandsTakesTheLightOfItsSpot) {
  PillarWorld w;
  // An awning: a roof 3 m up over x 10..14, nothing around it.
  w.baker.AddBox(Mat4(1), Vec3(10, 3, -2), Vec3(14, 3.2f, 2));
  LightBaker::Sky day;
  day.sunDirection = w.sun;
  day.sunColor = Vec3(1);
  day.ambient = Vec3(0.4f);
  struct Spot {
    const char* where;
    Vec3 at;
    float low, high;
  };
  // In full shade only the sky's light is left: about 0.43 of the open 1.41 (sun plus sky) here.
  const float skyShare = 0.31f;
  for (const Spot& s : {
           Spot{"open ground", {-8, 1, 0}, 1, 1},
           Spot{"in the pillar's shadow", {3, 1, 0}, 0, skyShare},
           Spot{"under the awning", {13, 1, 0}, 0, skyShare},
           Spot{"on the shadow's edge", {3, 1, 1.1f}, skyShare + 0.1f, 0.95f},
       }) {
    SCOPED_TRACE(s.where);
    Vec3 t = w.baker.TintAt(s.at, day);
    EXPECT_GE(t.g, s.low);
    EXPECT_LE(t.g, s.high);
    EXPECT_EQ(t.r, t.b) << "white light tints evenly";
  }
  EXPECT_GT(w.baker.TintAt({13, 1, 0}, day).g, 0) << "shade keeps the sky light";
  EXPECT_EQ(w.baker.TintAt({3, 1, 0}, day), w.baker.TintAt({3, 1, 0}, day)) << "same spot, same light";

  // At night a lamp lights what stands near it, within bounds; it colours the light its own way.
  LightBaker::Sky night;
  night.sunColor = Vec3(0);
  night.ambient = Vec3(0.1f);
  night.lamps.push_back({Vec3(-4, 3, 0), Vec3(1, 0.8f, 0.5f), 10});
  Vec3 dark = w.baker.TintAt({-4, 1, -12}, night), lit = w.baker.TintAt({-4, 1, -7}, night);
  EXPECT_EQ(dark, Vec3(1)) << "no lamp in reach: the renderer's own ambient";
  EXPECT_GT(lit.r, lit.b);
  EXPECT_GT(lit.b, 1);
  EXPECT_EQ(w.baker.TintAt({-4, 1, -1}, night).r, LightBaker::kMaxTint) << "right under it, bounded";
  EXPECT_EQ(w.baker.TintAt({4, 1, 0}, night), Vec3(1)) << "the pillar hides the lamp";
}

// A figure walks out of the sun into a pillar's shadow on a world that kept its baked light.
// The ground-cell index must give the light every box would: the same scattered, turned and stacked
// boxes (tiny, long and one larger than the rest put together), the same queries, with and without it.
TEST(LightBakerTest, TheIndexGivesTheSameLightAsTestingEveryBox) {
  LightBaker indexed, plain(false);
  uint32_t state = 12345;
  auto rnd = [&state] {  // a fixed sequence, so a failure repeats
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  auto add = [&](const Mat4& m, Vec3 lo, Vec3 hi) {
    indexed.AddBox(m, lo, hi);
    plain.AddBox(m, lo, hi);
  };
  for (int i = 0; i < 400; ++i) {
    Vec3 at(rnd() * 300 - 150, rnd() * 20, rnd() * 300 - 150);
    Vec3 half = i % 50 == 0 ? Vec3(rnd() * 40 + 10, 1, 0.3f)
                            : Vec3(rnd() * 3 + 0.05f, rnd() * 6 + 0.05f, rnd() * 3 + 0.05f);
    Mat4 m = glm::rotate(glm::translate(Mat4(1), at), rnd() * 6.3f, glm::normalize(Vec3(rnd(), 1, rnd())));
    add(m, -half, half);
  }
  add(glm::scale(Mat4(1), Vec3(2, 1, 2)), Vec3(-300, -1, -300), Vec3(300, 0, 300));
  const Vec3 suns[] = {glm::normalize(Vec3(1, -1, 0.3f)), glm::normalize(Vec3(-0.2f, -0.3f, -1)),
                       Vec3(0, -1, 0), glm::normalize(Vec3(0.001f, -1, 0))};
  LightBaker::Sky sky;
  sky.sunColor = Vec3(1, 0.9f, 0.8f);
  sky.lamps = {{Vec3(10, 4, 10), Vec3(1, 0.8f, 0.5f), 14}, {Vec3(-40, 6, 25), Vec3(0.5f, 0.6f, 1), 20}};
  int shaded = 0, occluded = 0;
  for (int i = 0; i < 3000; ++i) {
    // Points over the boxes' ground and beyond it, normals every way.
    Vec3 p(rnd() * 500 - 250, rnd() * 25 - 1, rnd() * 500 - 250);
    Vec3 n = glm::normalize(Vec3(rnd() - 0.5f, rnd() - 0.3f, rnd() - 0.5f));
    const Vec3& sun = suns[i % 4];
    float a = indexed.SunVisibility(p, n, sun), b = plain.SunVisibility(p, n, sun);
    ASSERT_EQ(a, b) << "sun at point " << i;
    float oa = indexed.Occlusion(p, n), ob = plain.Occlusion(p, n);
    ASSERT_EQ(oa, ob) << "occlusion at point " << i;
    shaded += a == 0;
    occluded += oa > 0;
  }
  // Both ways round are seen, or the comparison would say little.
  EXPECT_GT(shaded, 30);
  EXPECT_GT(occluded, 100);
  Mesh m1, m2;
  for (int i = 0; i < 2000; ++i) {
    m1.positions.push_back(Vec3(rnd() * 200 - 100, rnd() * 10, rnd() * 200 - 100));
    m1.normals.push_back(glm::normalize(Vec3(rnd() - 0.5f, rnd(), rnd() - 0.5f)));
  }
  m2.positions = m1.positions;
  m2.normals = m1.normals;
  sky.sunDirection = suns[0];
  indexed.Bake(m1, sky);
  plain.Bake(m2, sky);
  ASSERT_EQ(m1.colors.size(), m2.colors.size());
  EXPECT_EQ(std::memcmp(m1.colors.data(), m2.colors.data(), m1.colors.size() * sizeof(Vec4)), 0);
  for (Vec3 p : {Vec3(0, 0, 0), Vec3(10, 1, 12), Vec3(-40, 0, 24), Vec3(400, 0, 400)})
    EXPECT_EQ(indexed.TintAt(p, sky), plain.TintAt(p, sky));
}

class StandingLightTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world = GameObject::Create("World");
    auto baker = std::make_shared<LightBaker>();
    baker->AddBox(Mat4(1), Vec3(-1, 0, -1), Vec3(1, 4, 1));
    light = world->AddComponent<BakedLight>();
    light->baker = baker;
    light->sky.sunDirection = glm::normalize(Vec3(1, -1, 0));
    light->sky.sunColor = Vec3(1);
    light->sky.ambient = Vec3(0.4f);
    figure = GameObject::Create("Figure");
    figure->transform()->localPosition = Vec3(-8, 0, 0);
    body = figure->AddComponent<MeshRenderer>();
    body->material.color = kCloth;
    GameObject* blob = GameObject::Create("Blob", figure->transform());
    shadow = blob->AddComponent<MeshRenderer>();
    shadow->material.unlit = true;
    shadow->material.color = {0, 0, 0, 0.5f};
    GameObject* riding = GameObject::Create("Deck", figure->transform());
    deck = riding->AddComponent<MeshRenderer>();
    deck->material.color = kCloth;
    StandingLight::Attach(riding, 0);
    standing = StandingLight::Attach(figure, 1);
  }
  const Vec4 kCloth{0.8f, 0.6f, 0.4f, 1};
  GameObject* world = nullptr;
  GameObject* figure = nullptr;
  BakedLight* light = nullptr;
  MeshRenderer* body = nullptr;
  MeshRenderer* shadow = nullptr;
  MeshRenderer* deck = nullptr;
  StandingLight* standing = nullptr;
};

TEST_F(StandingLightTest, AFigureDarkensInShadeAndRecoversInTheSun) {
  Frames(1);
  EXPECT_EQ(body->material.color, kCloth) << "open sun: as the renderer lights it";
  figure->transform()->localPosition = Vec3(3, 0, 0);
  Frames(1);
  float shade = standing->tint().g;
  EXPECT_LT(shade, 0.5f);
  EXPECT_NEAR(body->material.color.r, kCloth.r * shade, 1e-6f);
  EXPECT_EQ(body->material.color.a, 1);
  EXPECT_EQ(shadow->material.color, Vec4(0, 0, 0, 0.5f)) << "unlit pieces keep their colour";
  // The deck under it has a light of its own, taken lower down; it is not tinted twice.
  EXPECT_NEAR(deck->material.color.r, kCloth.r * deck->GetComponent<StandingLight>()->tint().r, 1e-6f);

  // Recoloured while it stands in the shade (a skin put on): the new colour is shaded too.
  body->material.color = {0.2f, 0.9f, 0.2f, 1};
  Seconds(StandingLight::kRefresh + 0.1);
  EXPECT_NEAR(body->material.color.g, 0.9f * shade, 1e-6f);

  figure->transform()->localPosition = Vec3(-8, 0, 0);
  Frames(1);
  EXPECT_NEAR(body->material.color.g, 0.9f, 1e-6f) << "back in the sun, its own colour";
}

TEST_F(StandingLightTest, AFigureStandingStillDoesNotAskAgain) {
  Frames(1);
  figure->transform()->localPosition = Vec3(3, 0, 0);
  Frames(1);
  Vec3 shade = standing->tint();
  // The light changes under it (as if the sun went out); standing still, or shifting less than a
  // step, it keeps what it had; a step on, it asks again.
  light->sky.sunColor = Vec3(0);
  figure->transform()->localPosition = Vec3(3, 0, StandingLight::kStep * 0.5f);
  Seconds(2);
  EXPECT_EQ(standing->tint(), shade);
  figure->transform()->localPosition = Vec3(3, 0, StandingLight::kStep * 1.5f);
  Frames(1);
  EXPECT_NE(standing->tint(), shade);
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

TEST_F(SceneLightTest, EnemiesTakeTheLightOfWhereTheyStand) {
  int shaded = 0;
  for (const char* scene : {"PortsideDocks", "PortsideNight", "PortsideConvoy", "DustvaleMarket",
                            "DustvaleCanyon", "FrostholmPass", "FrostholmDam", "FrostholmSummit"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    Frames(2);
    int enemies = 0;
    for (auto& o : engine->objects()) {
      if (o->destroyRequested() || !o->activeInHierarchy() || !o->GetComponent<FpsEnemy>()) continue;
      ++enemies;
      auto* standing = o->GetComponent<StandingLight>();
      ASSERT_NE(standing, nullptr) << o->name;
      Vec3 t = standing->tint();
      EXPECT_GT(t.g, 0);
      EXPECT_LE(t.g, LightBaker::kMaxTint);
      if (t.g < 0.9f) ++shaded;
      // The figure is white under its vertex colours, so its colour is the light itself.
      auto* model = o->transform()->Find("Model");
      ASSERT_NE(model, nullptr);
      EXPECT_EQ(Vec3(model->gameObject()->GetComponent<MeshRenderer>()->material.color), t) << o->name;
    }
    EXPECT_GT(enemies, 0);
  }
  EXPECT_GT(shaded, 0) << "some stand in the shade of the scenery";
}

}  // namespace
}  // namespace ls::testing
