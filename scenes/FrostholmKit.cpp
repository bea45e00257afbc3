// Frostholm's places: the mountain pass, the dam and the summit station, in snow under a low sun.
#include "scenes/FrostholmKit.h"

#include <cmath>
#include <vector>

#include "play/Xorshift.h"
#include "scenes/FrostholmProps.h"
#include "scenes/MissionScenery.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SightLines.h"

namespace ls {

namespace {
using K = SceneryBlocks;
using P = FrostholmProps;

const Vec4 kFaluRed{0.56f, 0.17f, 0.12f, 1};
const Vec4 kTimber{0.42f, 0.3f, 0.2f, 1};
const Vec4 kSafetyYellow{0.95f, 0.74f, 0.1f, 1};

// The poles of a power line that keep out of the sight lines; the wires span the gaps left.
std::vector<Vec3> OpenPoles(const std::vector<Vec3>& poles, float height, const SightLines& open) {
  std::vector<Vec3> out;
  for (Vec3 p : poles)
    if (open.Clear(p, 1.3f, height)) out.push_back(p);
  return out;
}
}  // namespace

void FrostholmKit::FenceWhereOpen(Transform* world, Vec3 from, Vec3 to, const SightLines& open) {
  float length = glm::length(to - from);
  int sections = std::max(1, static_cast<int>(std::round(length / 5)));
  for (int i = 0; i < sections; ++i) {
    Vec3 a = glm::mix(from, to, static_cast<float>(i) / sections);
    Vec3 b = glm::mix(from, to, static_cast<float>(i + 1) / sections);
    if (open.Clear((a + b) * 0.5f, glm::length(b - a) * 0.5f, 1.2f)) P::Fence(world, a, b);
  }
}

void FrostholmKit::Valley(Transform* world, uint32_t seed, float perch, const SightLines& open) {
  Xorshift rng(seed);
  K::Ground(world, 500, {0.95f, 0.96f, 0.99f, 1}, "surface_snow", 6);
  MissionScenery::Perch(world, perch, {0.45f, 0.45f, 0.48f, 1});
  K::Block(world, "Road", Vec3(0, 0.02f, 60), Vec3(8, 0.04f, 200), {0.3f, 0.3f, 0.32f, 1}, 0, false);
  // The plough's banks either side of the road, broken where an enemy walks, and marker poles.
  for (float side : {-1.0f, 1.0f}) {
    for (float z = 6; z < 150; z += 10)
      if (open.Clear(Vec3(side * 5.3f, 0, z + 5), 4.5f, 0.6f))
        P::SnowBank(world, Vec3(side * 5.3f, 0, z + 5), 9.4f, 2.2f, 0.55f + 0.15f * rng.Random());
    for (float z = 4; z < 160; z += 24)
      if (open.Clear(Vec3(side * 6.6f, 0, z), 0.1f, 1.9f)) P::SnowPole(world, Vec3(side * 6.6f, 0, z));
  }
  // The valley's walls: two staggered rows of rock faces along both sides, pushed back where one
  // would crowd a sight line. Each stays under a patch of ground across, so those out of view are
  // left out of the frame.
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 13; ++i) {
      bool outer = i % 2;
      Vec3 size(20 + rng.Random() * 4, outer ? 22 + rng.Random() * 14 : 12 + rng.Random() * 10,
                20 + rng.Random() * 4);
      Vec3 foot(side * ((outer ? 53 : 43) + rng.Random() * 5), 0, -14 + i * 10.0f + rng.Random() * 4);
      uint32_t rockSeed = seed * 131 + i * 7 + (side > 0 ? 3 : 0);
      for (int tries = 0; tries < 4 && !open.Clear(foot, size.x * 0.5f, size.y); ++tries) foot.x += side * 8;
      P::Rock(world, "Rock", foot, size, rockSeed);
    }
  // Peaks beyond, most of their height under snow, fading into the haze.
  for (int i = 0; i < 6; ++i) {
    Vec3 size(110 + rng.Random() * 50, 28 + rng.Random() * 20, 80 + rng.Random() * 30);
    P::Rock(world, "Rock", Vec3(-200 + i * 80.0f + rng.Random() * 20, 0, 205 + rng.Random() * 35), size,
            seed * 17 + 100 + i, 0.36f);
  }
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 2; ++i)
      P::Rock(world, "Rock", Vec3(side * (140 + rng.Random() * 30), 0, 40 + i * 70.0f),
              Vec3(90 + rng.Random() * 30, 36 + rng.Random() * 20, 80),
              seed * 23 + i * 2 + (side > 0 ? 1 : 0), 0.36f);
  // Pines on the valley floor, in the clear of every line, and a darker wood up the valley's end.
  for (int i = 0; i < 42; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    Vec3 foot(side * (9 + rng.Random() * 34), 0, -12 + rng.Random() * 150);
    float height = 6 + rng.Random() * 5;
    if (open.Clear(foot, height * 0.3f, height)) P::Pine(world, foot, height, seed * 31 + i);
  }
  for (int i = 0; i < 6; ++i) {
    Vec3 foot((rng.Random() - 0.5f) * 90, 0, 150 + rng.Random() * 40);
    P::Pine(world, foot, 8 + rng.Random() * 5, seed * 37 + i);
  }
  for (int i = 0; i < 12; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    Vec3 foot(side * (8 + rng.Random() * 36), 0, rng.Random() * 130);
    Vec3 size(1.6f + rng.Random() * 2.8f, 1 + rng.Random() * 1.8f, 1.6f + rng.Random() * 2.6f);
    if (open.Clear(foot, size.x * 0.5f, size.y)) P::Rock(world, "Boulder", foot, size, seed * 41 + i);
  }
}

void FrostholmKit::Pass(Transform* world, const SightLines& open) {
  Valley(world, 61, 9, open);
  struct Spot {
    Vec3 foot;
    float yaw;
  };
  for (Spot c :
       {Spot{{-30, 0, 30}, -70}, Spot{{31, 0, 74}, 80}, Spot{{-34, 0, 96}, -20}, Spot{{22, 0, 20}, 20}})
    if (open.Clear(c.foot, 5, 6)) P::Cabin(world, c.foot, c.yaw, c.foot.x < 0 ? kFaluRed : kTimber);
  FenceWhereOpen(world, Vec3(-22, 0, 14), Vec3(-22, 0, 40), open);
  FenceWhereOpen(world, Vec3(-22, 0, 14), Vec3(-36, 0, 14), open);
  FenceWhereOpen(world, Vec3(18, 0, 90), Vec3(18, 0, 110), open);
  std::vector<Vec3> poles;
  for (int i = 0; i < 6; ++i) poles.push_back(Vec3(30 + i * 1.5f, 0, -10 + i * 30.0f));
  P::PowerLine(world, OpenPoles(poles, 9, open), 9);
}

void FrostholmKit::Dam(Transform* world, const SightLines& open) {
  // On the dam the player looks down on the crest from a ledge above it.
  Valley(world, 73, 21, open);
  P::DamWall(world, 90, 18, 73, 9, 6);
  K::Block(world, "DamWalk", Vec3(0, 18.4f, 70), Vec3(90, 0.8f, 8), {0.5f, 0.5f, 0.5f, 1});
  P::Railing(world, Vec3(-45, 18.8f, 66.2f), Vec3(45, 18.8f, 66.2f), 1, kSafetyYellow);
  P::Railing(world, Vec3(-45, 18.8f, 73.8f), Vec3(45, 18.8f, 73.8f), 1, kSafetyYellow);
  for (float x : {-30.0f, -10.0f, 10.0f, 30.0f}) K::LampPost(world, Vec3(x, 18.8f, 73.4f), 4.5f, false);
  P::GateHouse(world, Vec3(-39, 18.8f, 70));
  K::Water(world, "Reservoir", Vec3(0, 15.5f, 115), Vec2(140, 80), {0.06f, 0.17f, 0.24f});
  // The intake towers, each with a footbridge from the crest.
  for (Vec3 tower : {Vec3(-16, 0, 87), Vec3(18, 0, 93)}) {
    P::IntakeTower(world, tower, 23);
    float from = 74, to = tower.z - 3.1f;
    K::Block(world, "Deck", Vec3(tower.x, 18.65f, (from + to) * 0.5f), Vec3(2, 0.3f, to - from),
             {0.45f, 0.45f, 0.47f, 1});
    for (float x : {-1.0f, 1.0f})
      P::Railing(world, Vec3(tower.x + x, 18.8f, from), Vec3(tower.x + x, 18.8f, to), 1, kSafetyYellow);
  }
  if (open.Clear(Vec3(-30, 0, 52), 5, 6)) P::Cabin(world, Vec3(-30, 0, 52), -60, kFaluRed);
  FenceWhereOpen(world, Vec3(-20, 0, 36), Vec3(-20, 0, 60), open);
  std::vector<Vec3> poles;
  for (int i = 0; i < 4; ++i) poles.push_back(Vec3(34, 0, 58 - i * 28.0f));
  P::PowerLine(world, OpenPoles(poles, 10, open), 10);
}

void FrostholmKit::Summit(Transform* world, const SightLines& open) {
  Valley(world, 89, 16, open);
  P::Station(world, Vec3(0, 0, 74), Vec3(16, 8, 12));
  P::Mast(world, Vec3(11, 0, 77), 24);
  for (Vec3 c : {Vec3(-32, 0, 80), Vec3(30, 0, 34)})
    if (open.Clear(c, 5, 6)) P::Cabin(world, c, c.x < 0 ? -80.0f : 70.0f, c.x < 0 ? kTimber : kFaluRed);
  FenceWhereOpen(world, Vec3(-26, 0, 62), Vec3(-26, 0, 86), open);
  FenceWhereOpen(world, Vec3(26, 0, 66), Vec3(26, 0, 86), open);
  std::vector<Vec3> poles;
  for (int i = 0; i < 5; ++i) poles.push_back(Vec3(36 + i * 0.5f, 0, 84 - i * 26.0f));
  P::PowerLine(world, OpenPoles(poles, 9, open), 9);
}

}  // namespace ls
