// Scenery of the mission places: a few dozen blocks each, so llvmpipe keeps its frame rate.
#include "scenes/MissionScenery.h"

#include <cmath>

#include "play/Xorshift.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {
using K = SceneryBlocks;
}

void MissionScenery::Perch(Transform* world, float height, Vec4 color) {
  K::Block(world, "Perch", Vec3(0, height * 0.5f, -2), Vec3(8, height, 8), color);
  // A low kerb at the front edge: it marks the edge without hiding the ground below.
  K::Block(world, "PerchKerb", Vec3(0, height + 0.15f, 1.9f), Vec3(8, 0.3f, 0.3f), color * 0.85f);
}

void MissionScenery::Harbour(Transform* world, uint32_t seed, bool night) {
  Xorshift rng(seed);
  K::Ground(world, 400, night ? Vec4(0.32f, 0.32f, 0.34f, 1) : Vec4(0.52f, 0.5f, 0.47f, 1), "surface_paving",
            6);
  // The water beyond the quay.
  K::Block(world, "Water", Vec3(0, -0.3f, 160), Vec3(400, 0.4f, 200), {0.1f, 0.22f, 0.3f, 1}, 0, false);
  K::Block(world, "QuayEdge", Vec3(0, 0.3f, 60), Vec3(200, 0.6f, 1.5f), {0.3f, 0.3f, 0.3f, 1});
  Perch(world, 8, {0.42f, 0.34f, 0.3f, 1});
  Vec4 colors[4] = {
      {0.7f, 0.2f, 0.15f, 1}, {0.15f, 0.35f, 0.6f, 1}, {0.2f, 0.5f, 0.3f, 1}, {0.8f, 0.6f, 0.1f, 1}};
  for (int i = 0; i < 14; ++i) {
    float x = -60 + i * 9.0f;
    float z = 25 + rng.Random() * 25;
    // The middle of the quay is the open yard the player watches; stacks stand to either side, one
    // high nearer the middle.
    if (std::abs(x) < 24) continue;
    int high = std::abs(x) < 36 ? 1 : 1 + static_cast<int>(rng.Random() * 2.9f);
    for (int h = 0; h < high; ++h)
      K::Block(world, "Container", Vec3(x, 1.3f + h * 2.6f, z), Vec3(6, 2.6f, 2.5f),
               colors[(i + h) % 4] * (night ? 0.5f : 1.0f), 90);
  }
  for (int c = 0; c < 3; ++c) {
    float x = -40 + c * 40.0f;
    K::Column(world, "CraneLeg", Vec3(x - 3, 10, 58), 0.6f, 20, {0.85f, 0.55f, 0.1f, 1});
    K::Column(world, "CraneLeg", Vec3(x + 3, 10, 58), 0.6f, 20, {0.85f, 0.55f, 0.1f, 1});
    K::Block(world, "CraneBoom", Vec3(x, 20.5f, 66), Vec3(2, 1.2f, 30), {0.85f, 0.55f, 0.1f, 1}, 0, false);
  }
  K::Block(world, "Ship", Vec3(10, 3, 85), Vec3(70, 6, 14), {0.25f, 0.25f, 0.3f, 1});
  K::Block(world, "ShipStripe", Vec3(10, 5.2f, 77.95f), Vec3(70, 0.5f, 0.1f), {0.75f, 0.18f, 0.12f, 1}, 0,
           false);
  K::Block(world, "Bridge", Vec3(-15, 8.5f, 85), Vec3(10, 5, 10), {0.85f, 0.85f, 0.82f, 1});
  K::Column(world, "ShipFunnel", Vec3(-4, 9, 86), 1.4f, 6, {0.75f, 0.18f, 0.12f, 1});
  K::Building(world, Vec3(-30, 0, -20), Vec3(20, 10, 14), {0.5f, 0.42f, 0.36f, 1});
  K::Building(world, Vec3(30, 0, -18), Vec3(18, 12, 12), {0.44f, 0.46f, 0.5f, 1});
  // Warehouses along the sides of the yard, roller doors towards it, well out of the lines of sight.
  for (float side : {-1.0f, 1.0f}) {
    Vec3 at(side * 78, 0, 40);
    K::Building(world, at, Vec3(40, 9, 24), {0.55f, 0.5f, 0.44f, 1}, 90);
    for (int d = 0; d < 3; ++d)
      K::Block(world, "RollerDoor", Vec3(side * (78 - 12.05f), 2.5f, 28 + d * 12.0f), Vec3(0.1f, 5, 5),
               {0.62f, 0.64f, 0.66f, 1}, 0, false);
    if (night) K::LitWindows(world, at, Vec3(24, 9, 40), seed + static_cast<uint32_t>(side + 2));
  }
  // Bollards along the quay edge and lamps over the yard, lit at night.
  for (int i = 0; i < 12; ++i)
    K::Column(world, "Bollard", Vec3(-55 + i * 10.0f, 0.35f, 58.8f), 0.22f, 0.7f, {0.15f, 0.15f, 0.17f, 1});
  for (float x : {-50.0f, -25.0f, 25.0f, 50.0f}) K::LampPost(world, Vec3(x, 0, 55), 7, night);
  for (float x : {-14.0f, 14.0f}) K::LampPost(world, Vec3(x, 0, 12), 6, night);
  if (night) K::LitWindows(world, Vec3(-15, 6, 85), Vec3(10, 5, 10), seed);
  for (int i = 0; i < 10; ++i) K::Crate(world, Vec3(-45 + rng.Random() * 90, 0, 14 + rng.Random() * 40));
}

void MissionScenery::Rooftops(Transform* world, uint32_t seed) {
  Xorshift rng(seed);
  K::Ground(world, 400, {0.34f, 0.34f, 0.36f, 1}, "surface_asphalt", 6);
  Perch(world, 14, {0.5f, 0.47f, 0.44f, 1});
  // A near row of low market halls the player looks over into the street, then the tall block.
  for (int i = 0; i < 12; ++i) {
    float x = -60 + (i % 6) * 24.0f;
    float z = 30 + (i / 6) * 30.0f;
    float h = i < 6 ? 2 + rng.Random() * 0.5f : 8 + rng.Random() * 14;
    K::Building(world, Vec3(x, 0, z), Vec3(16, h, 16), Vec4(0.4f + rng.Random() * 0.3f, 0.38f, 0.36f, 1));
  }
  K::Block(world, "Street", Vec3(0, 0.02f, 45), Vec3(200, 0.04f, 8), {0.18f, 0.18f, 0.2f, 1}, 0, false);
}

void MissionScenery::Desert(Transform* world, uint32_t seed, bool canyon) {
  Xorshift rng(seed);
  K::Ground(world, 500, {0.66f, 0.53f, 0.36f, 1}, "surface_sand", 5);
  Perch(world, 10, {0.7f, 0.55f, 0.38f, 1});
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

void MissionScenery::Mountain(Transform* world, uint32_t seed, bool dam, bool summit) {
  Xorshift rng(seed);
  K::Ground(world, 500, {0.95f, 0.96f, 0.99f, 1}, "surface_snow", 6);
  // On the dam the player looks down on the crest from a ledge above it.
  Perch(world, summit ? 16 : dam ? 21 : 9, {0.45f, 0.45f, 0.48f, 1});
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
    K::Block(world, "Reservoir", Vec3(0, 15, 115), Vec3(140, 1, 80), {0.15f, 0.3f, 0.42f, 1}, 0, false);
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
