// Portside's places: the harbour of the docks and the night, and the city block of rooftops the convoy drives
// through.
#include "scenes/PortsideKit.h"

#include <cmath>

#include "play/Xorshift.h"
#include "scenes/MissionScenery.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {
using K = SceneryBlocks;
}

void PortsideKit::Harbour(Transform* world, uint32_t seed, bool night) {
  Xorshift rng(seed);
  K::Ground(world, 400, night ? Vec4(0.32f, 0.32f, 0.34f, 1) : Vec4(0.52f, 0.5f, 0.47f, 1), "surface_paving",
            6);
  // The water beyond the quay.
  K::Water(world, "Water", Vec3(0, 0.3f, 160), Vec2(400, 200));
  K::Block(world, "QuayEdge", Vec3(0, 0.3f, 60), Vec3(200, 0.6f, 1.5f), {0.3f, 0.3f, 0.3f, 1});
  MissionScenery::Perch(world, 8, {0.42f, 0.34f, 0.3f, 1});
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

void PortsideKit::Rooftops(Transform* world, uint32_t seed) {
  Xorshift rng(seed);
  K::Ground(world, 400, {0.34f, 0.34f, 0.36f, 1}, "surface_asphalt", 6);
  MissionScenery::Perch(world, 14, {0.5f, 0.47f, 0.44f, 1});
  // A near row of low market halls the player looks over into the street, then the tall block.
  for (int i = 0; i < 12; ++i) {
    float x = -60 + (i % 6) * 24.0f;
    float z = 30 + (i / 6) * 30.0f;
    float h = i < 6 ? 2 + rng.Random() * 0.5f : 8 + rng.Random() * 14;
    K::Building(world, Vec3(x, 0, z), Vec3(16, h, 16), Vec4(0.4f + rng.Random() * 0.3f, 0.38f, 0.36f, 1));
  }
  K::Block(world, "Street", Vec3(0, 0.02f, 45), Vec3(200, 0.04f, 8), {0.18f, 0.18f, 0.2f, 1}, 0, false);
}

}  // namespace ls
