// Frostholm's places: the mountain pass, the dam and the summit station, in snow under a low sun.
#include "scenes/FrostholmKit.h"

#include <cmath>

#include "play/Xorshift.h"
#include "scenes/MissionScenery.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {
using K = SceneryBlocks;
}

void FrostholmKit::Mountain(Transform* world, uint32_t seed, bool dam, bool summit) {
  Xorshift rng(seed);
  K::Ground(world, 500, {0.95f, 0.96f, 0.99f, 1}, "surface_snow", 6);
  // On the dam the player looks down on the crest from a ledge above it.
  MissionScenery::Perch(world, summit ? 16 : dam ? 21 : 9, {0.45f, 0.45f, 0.48f, 1});
  for (int i = 0; i < 10; ++i) {
    float x = (i % 2 ? 1 : -1) * (45 + rng.Random() * 25);
    float z = 10 + i * 12.0f;
    K::Block(world, "Rock", Vec3(x, 10, z), Vec3(18, 20 + rng.Random() * 25, 16), {0.42f, 0.42f, 0.46f, 1},
             rng.Random() * 40);
  }
  K::Block(world, "Road", Vec3(0, 0.02f, 60), Vec3(8, 0.04f, 200), {0.3f, 0.3f, 0.32f, 1}, 0, false);
  if (dam) {
    K::Block(world, "DamWall", Vec3(0, 9, 70), Vec3(90, 18, 6), {0.62f, 0.62f, 0.6f, 1});
    K::Block(world, "DamWalk", Vec3(0, 18.4f, 70), Vec3(90, 0.8f, 8), {0.5f, 0.5f, 0.5f, 1});
    K::Water(world, "Reservoir", Vec3(0, 15.5f, 115), Vec2(140, 80), {0.06f, 0.17f, 0.24f});
  }
  if (summit) {
    K::Block(world, "Station", Vec3(0, 4, 74), Vec3(16, 8, 12), {0.55f, 0.2f, 0.15f, 1});
    K::Column(world, "Mast", Vec3(10, 12, 76), 0.3f, 24, {0.7f, 0.7f, 0.72f, 1});
  }
  for (int i = 0; i < 16; ++i)
    K::Tree(world, Vec3((i % 2 ? 1 : -1) * (26 + rng.Random() * 20), 0, 12 + rng.Random() * 90),
            5 + rng.Random() * 4, {0.12f, 0.3f, 0.2f, 1});
}

}  // namespace ls
