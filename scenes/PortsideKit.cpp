// Portside's places: the harbour of the docks and the night, and the city block of rooftops the convoy drives
// through.
#include "scenes/PortsideKit.h"

#include <cmath>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "play/Xorshift.h"
#include "scenes/MissionScenery.h"
#include "scenes/PortsideCityProps.h"
#include "scenes/PortsideParts.h"
#include "scenes/PortsideProps.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {
using K = SceneryBlocks;
using P = PortsideParts;
using Props = PortsideProps;
using City = PortsideCityProps;

// The paved land up to the quay's edge at z = 60, the water beyond it left open: cells of 5 m over
// the yard the player looks across, where the baked shadows fall, wider towards the edges.
void Landside(Transform* world, Vec4 color) {
  std::vector<float> xs = {-200, -130, -90, -65};
  for (float x = -50; x <= 50; x += 5) xs.push_back(x);
  for (float x : {65.0f, 90.0f, 130.0f, 200.0f}) xs.push_back(x);
  std::vector<float> zs = {-200, -120, -70, -40, -25};
  for (float z = -15; z <= 60; z += 5) zs.push_back(z);
  GameObject* g = P::Piece(world, "Ground", meshes::GridPlane(xs, zs), Vec3(0), color, P::kConcrete);
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(Vec3(400, 1, 260));
  box->SetCenter(Vec3(0, -0.5f, -70));
}

// The harbour wall far out across the water, and the light at its end.
void Breakwater(Transform* world, bool night) {
  P::Box(world, "Mole", Vec3(-85, 0.6f, 205), Vec3(230, 3, 9), {0.5f, 0.49f, 0.46f, 1}, P::kConcrete);
  Vec4 red(0.78f, 0.16f, 0.12f, 1), white(0.92f, 0.92f, 0.88f, 1);
  for (int band = 0; band < 4; ++band)
    P::Post(world, "LighthouseTower", Vec3(34, 2 + band * 3.0f, 205), 2.2f - band * 0.2f, 3,
            band % 2 ? white : red, 8);
  P::Panes(world, "LighthouseLamp", {Vec3(34, 15.2f, 205)}, Vec3(1.8f, 1.4f, 1.8f),
           night ? Vec4(1, 0.85f, 0.55f, 1) : Vec4(0.3f, 0.36f, 0.4f, 1), night);
  P::Post(world, "LighthouseTower", Vec3(34, 15.9f, 205), 1.4f, 0.8f, red, 8);
}

// Paint on the yard: a dashed lane across it, bays by the stacks, hatching by the cranes' rails.
void YardPaint(Transform* world) {
  Vec4 yellow(0.95f, 0.78f, 0.16f, 1), white(0.9f, 0.9f, 0.86f, 1);
  for (float x = -58; x < 60; x += 6) Props::Marking(world, Vec3(x, 0, 19), Vec2(3, 0.25f), yellow);
  for (float x : {-62.0f, 62.0f}) Props::Marking(world, Vec3(x, 0, 38), Vec2(0.25f, 34), white);
  for (float x = -61; x < 62; x += 9)
    if (std::abs(x) > 20) Props::Marking(world, Vec3(x + 4.5f, 0, 22), Vec2(0.2f, 6), white);
  for (float x : {-55.5f, 55.5f}) Props::Marking(world, Vec3(x, 0, 4), Vec2(4, 16), {0.3f, 0.3f, 0.32f, 1});
}

}  // namespace

void PortsideKit::Harbour(Transform* world, uint32_t seed, bool night) {
  Xorshift rng(seed);
  Landside(world, night ? Vec4(0.4f, 0.4f, 0.42f, 1) : Vec4(0.6f, 0.57f, 0.52f, 1));
  // The water beyond the quay.
  K::Water(world, "Water", Vec3(0, -1.2f, 160), Vec2(400, 200));
  Props::QuayEdge(world, 60, -110, 110, night);
  MissionScenery::Perch(world, 8, {0.42f, 0.34f, 0.3f, 1});
  for (int i = 0; i < 14; ++i) {
    float x = -60 + i * 9.0f;
    float z = 25 + rng.Random() * 25;
    // The middle of the quay is the open yard the player watches; stacks stand to either side, one
    // high nearer the middle.
    if (std::abs(x) < 24) continue;
    int high = std::abs(x) < 36 ? 1 : 1 + static_cast<int>(rng.Random() * 2.9f);
    for (int h = 0; h < high; ++h)
      Props::Container(world, Vec3(x, h * 2.6f, z), Vec3(6, 2.6f, 2.5f), 90,
                       Props::LineColor(static_cast<uint32_t>(i * 3 + h), rng.Random()), true);
  }
  // Cranes astride the rails along the edge, their booms over the ship.
  const Vec4 paint[] = {{0.9f, 0.44f, 0.1f, 1}, {0.92f, 0.7f, 0.12f, 1}, {0.9f, 0.44f, 0.1f, 1}};
  for (int c = 0; c < 3; ++c) Props::GantryCrane(world, Vec3(-40 + c * 40.0f, 0, 57.5f), paint[c], night);
  Props::Ship(world, Vec3(10, 0, 85), 72, {0.17f, 0.22f, 0.3f, 1}, night, seed + 5);
  // Further out: a second ship at anchor and the harbour wall with its light.
  Props::Ship(world, Vec3(-115, 0, 150), 90, {0.42f, 0.16f, 0.12f, 1}, night, seed + 9);
  Breakwater(world, night);
  // Warehouses along the sides of the yard, roller doors towards it, well out of the lines of sight.
  for (float side : {-1.0f, 1.0f})
    Props::Warehouse(world, Vec3(side * 78, 0, 40), Vec3(40, 9, 24), side * 90, {0.62f, 0.6f, 0.56f, 1},
                     side < 0 ? Vec4(0.16f, 0.36f, 0.62f, 1) : Vec4(0.72f, 0.2f, 0.14f, 1), night,
                     seed + static_cast<uint32_t>(side + 2));
  // The shed whose roof the player stands on, and the harbour offices behind it.
  Props::Warehouse(world, Vec3(0, 0, -14), Vec3(26, 7, 14), 180, {0.56f, 0.5f, 0.44f, 1},
                   {0.1f, 0.45f, 0.45f, 1}, night, seed + 3);
  City::Building(world, Vec3(-30, 0, -20), Vec3(20, 10, 14), {0.5f, 0.42f, 0.36f, 1}, {0.1f, 0.45f, 0.45f, 1},
                 seed + 11, true);
  City::Building(world, Vec3(30, 0, -18), Vec3(18, 12, 12), {0.44f, 0.46f, 0.5f, 1}, {0.72f, 0.2f, 0.14f, 1},
                 seed + 12, true);
  // Lamps over the yard, lit at night.
  for (float x : {-50.0f, -25.0f, 25.0f, 50.0f}) Props::QuayLamp(world, Vec3(x, 0, 55), 10, night);
  for (float x : {-14.0f, 14.0f}) Props::QuayLamp(world, Vec3(x, 0, 12), 8, night);
  // What works the yard: pallets where crates were left, forklifts and trucks kept to its sides.
  for (int i = 0; i < 10; ++i)
    Props::Pallet(world, Vec3(-45 + rng.Random() * 90, 0, 14 + rng.Random() * 40), i * 17.0f, 1 + (i % 2));
  Props::Forklift(world, Vec3(-30, 0, 14), 200, {0.95f, 0.7f, 0.1f, 1});
  Props::Forklift(world, Vec3(30, 0, 16), 150, {0.95f, 0.7f, 0.1f, 1});
  Props::Truck(world, Vec3(-50, 0, 4), 10, {0.2f, 0.4f, 0.7f, 1}, true, Props::LineColor(0, 0.5f));
  Props::Truck(world, Vec3(52, 0, 6), -12, {0.8f, 0.18f, 0.12f, 1}, true, Props::LineColor(4, 0.3f));
  YardPaint(world);
  Props::Fence(world, Vec3(-64, 0, -6), Vec3(-64, 0, 18));
  Props::Fence(world, Vec3(64, 0, -6), Vec3(64, 0, 18));
  Props::Fence(world, Vec3(-60, 0, -28), Vec3(60, 0, -28));
}

void PortsideKit::Rooftops(Transform* world, uint32_t seed) {
  Xorshift rng(seed);
  K::Ground(world, 400, {0.34f, 0.34f, 0.36f, 1}, "surface_asphalt", 6);
  MissionScenery::Perch(world, 14, {0.5f, 0.47f, 0.44f, 1});
  // The accents of the block: awnings and signs against the brick.
  const Vec4 accents[] = {{0.78f, 0.16f, 0.12f, 1}, {0.1f, 0.46f, 0.5f, 1},  {0.9f, 0.62f, 0.1f, 1},
                          {0.2f, 0.32f, 0.66f, 1},  {0.3f, 0.56f, 0.24f, 1}, {0.7f, 0.22f, 0.44f, 1}};
  // A near row of low market halls the player looks over into the street, then the tall block.
  for (int i = 0; i < 12; ++i) {
    float x = -60 + (i % 6) * 24.0f;
    float z = 30 + (i / 6) * 30.0f;
    float h = i < 6 ? 2 + rng.Random() * 0.5f : 8 + rng.Random() * 14;
    Vec4 walls(0.46f + rng.Random() * 0.26f, 0.38f, 0.34f, 1);
    uint32_t s = seed * 31 + static_cast<uint32_t>(i);
    if (i < 6)
      City::Hall(world, Vec3(x, 0, z), Vec3(16, h, 16), walls, accents[i % 6], s);
    else
      City::Building(world, Vec3(x, 0, z), Vec3(16, h, 16), walls, accents[(i + 3) % 6], s);
  }
  City::Street(world, 45, 8, -100, 100);
  // The city beyond, taller and plainer, where the haze takes it.
  for (int i = 0; i < 7; ++i)
    City::Building(world, Vec3(-84 + i * 28.0f, 0, 100 + rng.Random() * 12),
                   Vec3(22, 20 + rng.Random() * 22, 18), {0.5f + rng.Random() * 0.15f, 0.46f, 0.44f, 1},
                   accents[0], seed + 10 + static_cast<uint32_t>(i), true);
  // The player's own roof stands on a block of its own; two more close the view behind.
  City::Building(world, Vec3(0, 0, -14), Vec3(20, 14, 16), {0.52f, 0.44f, 0.38f, 1}, accents[1], seed + 1);
  City::Building(world, Vec3(-26, 0, -8), Vec3(18, 17, 18), {0.6f, 0.42f, 0.34f, 1}, accents[2], seed + 2);
  City::Building(world, Vec3(26, 0, -9), Vec3(18, 11, 18), {0.5f, 0.48f, 0.46f, 1}, accents[5], seed + 3);
  // Cars parked along the far kerb, clear of every line to the street, and at its ends.
  const float farKerb[] = {-44, -19, 19, 31, 46};
  for (int i = 0; i < 5; ++i)
    City::Car(world, Vec3(farKerb[i], 0, 47.9f), 0, accents[(i * 2 + 1) % 6] * Vec4(Vec3(0.9f), 1));
  City::Car(world, Vec3(-56, 0, 42.2f), 180, {0.82f, 0.82f, 0.8f, 1});
  City::Car(world, Vec3(58, 0, 42.2f), 0, {0.15f, 0.16f, 0.2f, 1});
  Props::Truck(world, Vec3(-70, 0, 46.5f), 90, {0.9f, 0.62f, 0.1f, 1}, true, Props::LineColor(1, 0.4f));
  // Street lamps on the far pavement, thin and out of every line.
  for (float x = -50; x <= 50; x += 20) K::LampPost(world, Vec3(x, 0, 50.8f), 6, false);
}

}  // namespace ls
