// Dustvale's places: the walled market and the canyon, under the midday sun.
#include "scenes/DustvaleKit.h"

#include <cmath>

#include "play/Xorshift.h"
#include "scenes/MissionScenery.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {
using K = SceneryBlocks;
}

void DustvaleKit::Desert(Transform* world, uint32_t seed, bool canyon) {
  Xorshift rng(seed);
  K::Ground(world, 500, {0.66f, 0.53f, 0.36f, 1}, "surface_sand", 5);
  MissionScenery::Perch(world, 10, {0.7f, 0.55f, 0.38f, 1});
  if (canyon) {
    for (int i = 0; i < 8; ++i) {
      float z = 20 + i * 14.0f;
      K::Block(world, "CanyonWall", Vec3(-38 - rng.Random() * 6, 12, z), Vec3(12, 24 + rng.Random() * 10, 14),
               {0.66f, 0.4f, 0.26f, 1}, rng.Random() * 20);
      K::Block(world, "CanyonWall", Vec3(38 + rng.Random() * 6, 12, z), Vec3(12, 24 + rng.Random() * 10, 14),
               {0.62f, 0.38f, 0.24f, 1}, rng.Random() * 20);
    }
  } else {
    // The compound: an outer wall with a gate and a market of stalls inside.
    K::Block(world, "Wall", Vec3(0, 2, 80), Vec3(90, 4, 1.2f), {0.72f, 0.58f, 0.4f, 1});
    K::Block(world, "Wall", Vec3(-45, 2, 50), Vec3(1.2f, 4, 60), {0.72f, 0.58f, 0.4f, 1});
    K::Block(world, "Wall", Vec3(45, 2, 50), Vec3(1.2f, 4, 60), {0.72f, 0.58f, 0.4f, 1});
    Vec4 cloth[3] = {{0.7f, 0.15f, 0.15f, 1}, {0.15f, 0.4f, 0.6f, 1}, {0.85f, 0.7f, 0.2f, 1}};
    for (int i = 0; i < 8; ++i) {
      float x = -30 + i * 8.5f;
      K::Block(world, "Stall", Vec3(x, 0.5f, 42), Vec3(3, 1, 2), {0.5f, 0.35f, 0.2f, 1});
      K::Block(world, "Awning", Vec3(x, 2.6f, 42), Vec3(3.6f, 0.1f, 2.6f), cloth[i % 3], 0, false);
    }
    K::Building(world, Vec3(-20, 0, 65), Vec3(14, 7, 10), {0.76f, 0.62f, 0.44f, 1}, 0, "surface_adobe");
    K::Building(world, Vec3(18, 0, 66), Vec3(12, 9, 10), {0.7f, 0.56f, 0.4f, 1}, 0, "surface_adobe");
  }
  // Palms line the sides, clear of the player's line of sight down the middle.
  for (int i = 0; i < 8; ++i)
    K::Tree(world, Vec3((i % 2 ? 1 : -1) * (16 + rng.Random() * 30), 0, 15 + rng.Random() * 70),
            6 + rng.Random() * 3, {0.3f, 0.5f, 0.2f, 1});
  for (int i = 0; i < 6; ++i) K::Crate(world, Vec3(-30 + rng.Random() * 60, 0, 25 + rng.Random() * 40));
}

}  // namespace ls
