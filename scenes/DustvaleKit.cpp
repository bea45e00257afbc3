// Dustvale's places: the walled market and the canyon, under the midday sun.
#include "scenes/DustvaleKit.h"

#include <cmath>

#include "play/Xorshift.h"
#include "scenes/DustvaleProps.h"
#include "scenes/MissionScenery.h"
#include "scenes/SceneryBlocks.h"

namespace ls {

namespace {

using P = DustvaleProps;

const Vec4 kMud[] = {
    {0.78f, 0.62f, 0.44f, 1}, {0.72f, 0.56f, 0.4f, 1}, {0.84f, 0.72f, 0.55f, 1}, {0.9f, 0.86f, 0.78f, 1}};
const Vec4 kPaint[] = {
    {0.16f, 0.34f, 0.62f, 1}, {0.82f, 0.5f, 0.12f, 1}, {0.68f, 0.16f, 0.12f, 1}, {0.86f, 0.84f, 0.78f, 1}};
const Vec4 kBarrel[] = {{0.18f, 0.36f, 0.6f, 1}, {0.56f, 0.22f, 0.12f, 1}, {0.28f, 0.44f, 0.24f, 1}};

// The market sits inside a compound wall open towards the player's tower. The enemies stand among
// the stalls (26-60 m out, no wider than about 50 degrees to the left and 35 to the right): what
// stands between them and the tower is low, the tall houses, palms and towers stand behind them or
// out to the sides.
void Market(Transform* world, Xorshift& rng) {
  P::CompoundWall(world, Vec3(-45, 0, 80), Vec3(-4.5f, 0, 80), 4.2f, true);
  P::CompoundWall(world, Vec3(4.5f, 0, 80), Vec3(45, 0, 80), 4.2f, true);
  P::CompoundWall(world, Vec3(-45, 0, 20), Vec3(-45, 0, 80), 4.2f, false);
  P::CompoundWall(world, Vec3(45, 0, 20), Vec3(45, 0, 80), 4.2f, false);
  P::CompoundWall(world, Vec3(-45, 0, 20), Vec3(-27, 0, 20), 3.6f, false);
  P::CompoundWall(world, Vec3(23, 0, 20), Vec3(45, 0, 20), 3.6f, false);
  P::Gate(world, Vec3(0, 0, 80), 5);

  // The row of stalls across the market and a few more along the side walls.
  for (int i = 0; i < 8; ++i) P::Stall(world, Vec3(-30 + i * 8.5f, 0, 42), 0, P::ClothColor(i), 100 + i);
  for (int i = 0; i < 2; ++i) {
    P::Stall(world, Vec3(-41, 0, 40 + i * 12), -90, P::ClothColor(i + 4), 120 + i);
    P::Stall(world, Vec3(41, 0, 46 + i * 12), 90, P::ClothColor(i + 2), 130 + i);
  }

  // Houses behind the market, their fronts towards the tower, and two at the open corners.
  P::AdobeHouse(world, Vec3(-20, 0, 66), Vec3(14, 7, 10), 0, kMud[0], 201, true, true);
  P::AdobeHouse(world, Vec3(18, 0, 67), Vec3(12, 9, 10), 0, kMud[1], 202, false, true);
  P::AdobeHouse(world, Vec3(-36.5f, 0, 71), Vec3(8, 6, 9), 0, kMud[3], 203, false, true);
  P::AdobeHouse(world, Vec3(35, 0, 71), Vec3(10, 6.5f, 9), 0, kMud[2], 204, true, false);
  P::AdobeHouse(world, Vec3(-41, 0, 24), Vec3(7, 5, 7), 90, kMud[2], 205, false, true);
  P::AdobeHouse(world, Vec3(38, 0, 25), Vec3(8, 6, 8), -90, kMud[0], 206, true, true);
  // Washing strung between the back houses, over the lane behind the market.
  P::ClothLine(world, Vec3(-12.5f, 6.2f, 61.2f), Vec3(11.7f, 6.6f, 62.2f), 301);
  P::ClothLine(world, Vec3(-32.5f, 5.4f, 66.4f), Vec3(-27.2f, 5.8f, 61.2f), 302);

  // Outside the gate: the road, the minaret over the rooftops, trucks and palms.
  P::Minaret(world, Vec3(-27, 0, 97), 24);
  P::AdobeHouse(world, Vec3(24, 0, 100), Vec3(12, 8, 10), 0, kMud[1], 207, true, true);
  P::Truck(world, Vec3(8, 0, 92), 170, kPaint[0], 401);
  P::Truck(world, Vec3(-24, 0, 13), 65, kPaint[1], 402);
  P::Truck(world, Vec3(31, 0, 15), -25, kPaint[2], 403);
  const Vec3 palms[] = {{-42, 0, 76},  {42, 0, 77}, {-42, 0, 57}, {-7, 0, 85},
                        {7.5f, 0, 84}, {-31, 0, 9}, {25, 0, 8},   {-50, 0, 30}};
  for (size_t i = 0; i < std::size(palms); ++i)
    P::Palm(world, palms[i], 7 + rng.Random() * 3, rng.Random() * 360, 500 + static_cast<uint32_t>(i));

  // Barrels and crates at the house doors and the stalls' ends.
  const Vec3 barrels[] = {{-33, 0, 62},   {-32.3f, 0, 62.6f}, {27, 0, 62},
                          {40.5f, 0, 33}, {-40, 0, 31},       {12, 0, 88}};
  for (size_t i = 0; i < std::size(barrels); ++i)
    P::Barrel(world, barrels[i], kBarrel[i % std::size(kBarrel)]);
  const Vec3 crates[] = {{-9, 0, 61}, {-8, 0, 62.2f}, {10, 0, 61.5f}, {33, 0, 62}, {-38, 0, 62}};
  for (Vec3 c : crates) SceneryBlocks::Crate(world, c, 1.1f, rng.Random() * 40);

  // The desert beyond the walls.
  const Vec4 dunes[] = {{-80, 0, 60, 3},    {85, 0, 40, 2.5f}, {-60, 0, 130, 4},
                        {60, 0, 140, 3.5f}, {0, 0, 160, 5},    {-120, 0, 10, 3}};
  for (size_t i = 0; i < std::size(dunes); ++i)
    P::Dune(world, Vec3(dunes[i]), Vec3(40, dunes[i].w, 26), rng.Random() * 60 - 30,
            600 + static_cast<uint32_t>(i));
}

// The canyon: rock walls in layers either side of a sandy floor, the enemies down the middle
// (30-75 m out, within about 30 degrees either way); a camp by the tower, palms at a spring.
void Canyon(Transform* world, Xorshift& rng) {
  for (int i = 0; i < 7; ++i) {
    float z = 20 + i * 16.0f;
    P::RockWall(world, Vec3(-41 - rng.Random() * 5, 0, z), 18, 22 + rng.Random() * 10, 14, 1, 700 + i);
    P::RockWall(world, Vec3(41 + rng.Random() * 5, 0, z), 18, 22 + rng.Random() * 10, 14, -1, 720 + i);
  }
  // The far end where the canyon bends away, and the rock behind the tower's sides.
  for (int i = 0; i < 3; ++i)
    P::RockWall(world, Vec3(-24 + i * 24.0f, 0, 138 + rng.Random() * 6), 26, 30 + rng.Random() * 8, 16, 1,
                740 + i, 90);
  P::RockWall(world, Vec3(-44, 0, 0), 16, 20, 14, 1, 750);
  P::RockWall(world, Vec3(45, 0, -2), 16, 18, 14, -1, 751);

  // The old silver mine, dug into the left wall beyond the enemies.
  P::RockWall(world, Vec3(-38, 0, 86), 12, 16, 10, 1, 761);
  P::MineEntrance(world, Vec3(-32.8f, 0, 86), -90, 760);

  // Boulders on the floor, clear of the enemies' places.
  const Vec4 boulders[] = {{-26, 0, 25, 2.2f}, {25, 0, 27, 2.6f},  {-30, 0, 66, 3},    {29, 0, 72, 2.4f},
                           {-12, 0, 92, 3.2f}, {14, 0, 100, 2.8f}, {-22, 0, 112, 3.5f}};
  for (size_t i = 0; i < std::size(boulders); ++i) {
    float s = boulders[i].w;
    P::Boulder(world, Vec3(boulders[i]), Vec3(s, s * 0.75f, s * 1.2f), 800 + static_cast<uint32_t>(i));
  }
  // Drifted sand against the walls.
  const Vec4 dunes[] = {{-31, 0, 46, 1.6f}, {31, 0, 58, 1.4f}, {-28, 0, 100, 2}, {26, 0, 118, 2.2f}};
  for (size_t i = 0; i < std::size(dunes); ++i)
    P::Dune(world, Vec3(dunes[i]), Vec3(10, dunes[i].w, 20), 90 + rng.Random() * 20,
            850 + static_cast<uint32_t>(i));

  // The camp by the tower: a truck, a shelter, barrels and crates; a watch post up the right side.
  P::Truck(world, Vec3(-24, 0, 8), 30, kPaint[1], 901);
  P::Stall(world, Vec3(-27, 0, 18), -60, P::ClothColor(1), 902);
  const Vec3 barrels[] = {{-19, 0, 11}, {-18.4f, 0, 11.8f}, {-19.2f, 0, 12.5f}, {23, 0, 14}};
  for (size_t i = 0; i < std::size(barrels); ++i)
    P::Barrel(world, barrels[i], kBarrel[i % std::size(kBarrel)]);
  SceneryBlocks::Crate(world, Vec3(-21, 0, 14), 1.2f, 20);
  SceneryBlocks::Crate(world, Vec3(-21.5f, 0, 15.4f), 1, 55);
  P::AdobeHouse(world, Vec3(31, 0, 12), Vec3(5, 7, 5), -90, kMud[2], 903, true, false);
  // A spring at the foot of each wall with palms round it, and a truck left down the canyon.
  const Vec3 palms[] = {{-29, 0, 13}, {28, 0, 20}, {30, 0, 24}, {-30, 0, 88}, {-27, 0, 92}, {28, 0, 104}};
  for (size_t i = 0; i < std::size(palms); ++i)
    P::Palm(world, palms[i], 6.5f + rng.Random() * 3, rng.Random() * 360, 950 + static_cast<uint32_t>(i));
  P::Truck(world, Vec3(20, 0, 88), -150, kPaint[3], 904);
}

}  // namespace

void DustvaleKit::Desert(Transform* world, uint32_t seed, bool canyon) {
  Xorshift rng(seed);
  SceneryBlocks::Ground(world, 500, {0.66f, 0.53f, 0.36f, 1}, "surface_sand", 5);
  MissionScenery::Perch(world, 10, {0.7f, 0.55f, 0.38f, 1});
  if (canyon)
    Canyon(world, rng);
  else
    Market(world, rng);
}

}  // namespace ls
