// Dustvale's props, built in code.
#include "scenes/DustvaleProps.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "play/Xorshift.h"
#include "scenes/DustvaleShapes.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SceneryMerge.h"

namespace ls {

namespace {

using S = DustvaleShapes;

// What a piece wears. Few on purpose: the scenery merges by surface and tile.
struct Skin {
  const char* surface = nullptr;
  float tile = 1;
};
constexpr Skin kPlain{};
constexpr Skin kAdobe{"surface_adobe", 4};
constexpr Skin kRock{"surface_rock", 7};
constexpr Skin kWood{"surface_planks", 1.2f};
constexpr Skin kCloth{"surface_cloth", 1.5f};
constexpr Skin kSand{"surface_sand", 5};
constexpr Skin kTin{"surface_corrugated", 2.4f};

const Vec4 kDoorway(0.16f, 0.11f, 0.08f, 1);
const Vec4 kTimber(0.42f, 0.29f, 0.17f, 1);
const Vec4 kTyre(0.09f, 0.08f, 0.08f, 1);
const Vec4 kGlass(0.2f, 0.26f, 0.3f, 1);

Vec4 Shade(Vec4 c, float k) { return Vec4(Vec3(c) * k, c.a); }

GameObject* Root(Transform* parent, const char* name, Vec3 position, float yaw) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = position;
  g->transform()->localRotation = math::Euler(0, yaw, 0);
  return g;
}

GameObject* Piece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 position,
                  Vec4 color, Skin skin, float yaw = 0) {
  return SceneryBlocks::MeshPiece(parent, name, std::move(mesh), position, color, yaw,
                                  {skin.surface, skin.tile});
}

// A box of `size` centred at `position`.
GameObject* Box(Transform* parent, const std::string& name, Vec3 position, Vec3 size, Vec4 color, Skin skin,
                float yaw = 0) {
  return Piece(parent, name, meshes::TiledBox(size, SceneryMerge::kBakeCell), position, color, skin, yaw);
}

void Solid(GameObject* g, Vec3 centre, Vec3 size) { SceneryBlocks::Solid(g, size, centre); }

// The rotation taking the vertical onto `dir`.
Quat UpTo(Vec3 dir) {
  Vec3 axis = glm::cross(Vec3(0, 1, 0), dir);
  float s = glm::length(axis);
  if (s < 1e-5f) return math::Identity();
  return glm::angleAxis(std::atan2(s, dir.y), axis / s);
}

std::vector<Vec2> Rect(float w, float d) {
  return {{-w * 0.5f, -d * 0.5f}, {w * 0.5f, -d * 0.5f}, {w * 0.5f, d * 0.5f}, {-w * 0.5f, d * 0.5f}};
}

// A row of merlons `width` apart along x on a wall top `length` long and `thickness` thick.
void Merlons(Transform* parent, Vec3 from, float length, float thickness, Vec4 color) {
  auto merlon = S::Frustum(Rect(0.9f, thickness), 0.75f, 0.72f);
  int n = std::max(1, static_cast<int>(length / 3.0f));
  for (int i = 0; i < n; ++i)
    Piece(parent, "Merlon", merlon, from + Vec3((i + 0.5f) * length / n, 0, 0), color, kAdobe);
}

// A filled sack slumped where it was dropped: five-sided, narrowing to its tied neck.
std::shared_ptr<Mesh> Sack(Vec3 size, uint32_t seed) {
  return S::Frustum(S::Rough(5, size.x * 0.5f, size.z * 0.5f, 0.15f, seed), size.y, 0.5f);
}

}  // namespace

Vec4 DustvaleProps::ClothColor(uint32_t n) {
  static const Vec4 kCloths[] = {{0.8f, 0.14f, 0.12f, 1},  {0.16f, 0.28f, 0.66f, 1}, {0.94f, 0.66f, 0.12f, 1},
                                 {0.08f, 0.56f, 0.54f, 1}, {0.72f, 0.16f, 0.46f, 1}, {0.24f, 0.52f, 0.2f, 1},
                                 {0.95f, 0.9f, 0.8f, 1}};
  return kCloths[n % std::size(kCloths)];
}

GameObject* DustvaleProps::Stall(Transform* parent, Vec3 position, float yaw, Vec4 cloth, uint32_t seed) {
  Xorshift rng(seed);
  GameObject* stall = Root(parent, "Stall", position, yaw);
  Transform* t = stall->transform();
  GameObject* counter = Box(t, "Counter", Vec3(0, 0.5f, 0), Vec3(3, 1, 2), kTimber, kWood);
  Solid(counter, Vec3(0), Vec3(3, 1, 2));
  // Poles at the corners, the back pair taller so the cloth runs off towards the customers.
  for (float x : {-1.6f, 1.6f})
    for (float z : {-1.15f, 1.15f}) {
      float h = z < 0 ? 2.55f : 2.9f;
      Piece(t, "Pole", S::Frustum(Rect(0.09f, 0.09f), h, 1, Vec2(0), false), Vec3(x, 0, z),
            Shade(kTimber, 0.8f), kPlain);
    }
  Piece(t, "Awning", S::Cloth(3.6f, 2.6f, 0.16f, 0.38f), Vec3(0, 2.92f, 0), cloth, kCloth);
  // A rug hung over the front, in another colour.
  Piece(t, "Rug", S::Panel(1.8f, 0.8f), Vec3(0, 0.62f, -1.02f), ClothColor(seed + 3), kCloth);
  // Baskets of spice heaped into cones on the counter.
  static const Vec4 kSpice[] = {
      {0.9f, 0.42f, 0.08f, 1}, {0.72f, 0.12f, 0.08f, 1}, {0.95f, 0.78f, 0.16f, 1}, {0.46f, 0.5f, 0.16f, 1}};
  auto basket = S::Frustum(S::Polygon(5, 0.26f, 0.26f), 0.28f, 1.2f, Vec2(0), false);
  auto heap = S::Frustum(S::Polygon(5, 0.3f, 0.3f), 0.22f, 0.08f, Vec2(0), false);
  for (int i = 0; i < 3; ++i) {
    Vec3 at(-0.9f + i * 0.9f, 1, -0.3f + 0.3f * (i % 2));
    Piece(t, "Basket", basket, at, {0.64f, 0.5f, 0.3f, 1}, kWood);
    Piece(t, "Goods", heap, at + Vec3(0, 0.24f, 0), kSpice[(seed + i) % std::size(kSpice)], kPlain);
  }
  // Sacks slumped at the side and a crate behind.
  for (int i = 0; i < 2; ++i)
    Piece(t, "Sack", Sack(Vec3(0.55f, 0.75f, 0.5f), seed * 7 + i), Vec3(1.85f, 0, -0.5f + i * 0.6f),
          Shade({0.7f, 0.6f, 0.42f, 1}, 0.9f + 0.15f * rng.Random()), kPlain);
  Box(t, "Crate", Vec3(-1.9f, 0.35f, 0.6f), Vec3(0.7f), {0.55f, 0.4f, 0.22f, 1}, kWood, rng.Random() * 30);
  return stall;
}

GameObject* DustvaleProps::AdobeHouse(Transform* parent, Vec3 position, Vec3 size, float yaw, Vec4 color,
                                      uint32_t seed, bool stair, bool tank) {
  Xorshift rng(seed);
  GameObject* house = Root(parent, "AdobeHouse", position, yaw);
  Transform* t = house->transform();
  const float w = size.x, h = size.y, d = size.z;
  // The walls lean in a little as mud walls do; the roof sits on their tops.
  const float lean = 0.97f;
  Piece(t, "Walls", S::Frustum(S::Softened(w, d, 0.45f), h, lean), Vec3(0), color, kAdobe);
  Solid(house, Vec3(0, h * 0.5f, 0), Vec3(w, h, d));
  // The parapet: four low walls with soft tops round the roof's edge.
  const float tw = w * lean, td = d * lean, k = 0.32f;
  Vec4 rim = Shade(color, 0.92f);
  for (float s : {-1.0f, 1.0f}) {
    Piece(t, "Parapet", S::Frustum(Rect(tw, k), 0.6f, 0.85f), Vec3(0, h, s * (td - k) * 0.5f), rim, kAdobe);
    Piece(t, "Parapet", S::Frustum(Rect(k, td - 2 * k), 0.6f, 0.85f), Vec3(s * (tw - k) * 0.5f, h, 0), rim,
          kAdobe);
  }
  // The front face at height y, where it has leaned in: what is set on it follows it.
  auto front = [&](float y) { return -d * 0.5f * (1 - (1 - lean) * y / h); };
  // Beam ends poke out of the front under the roof.
  auto beam = meshes::Box(Vec3(0.2f, 0.2f, 0.7f));
  for (float x = -w * 0.5f + 1; x < w * 0.5f - 0.6f; x += 1.6f) {
    Piece(t, "Beam", beam, Vec3(x, h - 0.45f, front(h) - 0.2f), kTimber, kPlain);
  }
  // The door and the windows of the front, dark openings with a timber lintel over each; painted
  // shutters on some.
  float doorX = (rng.Random() - 0.5f) * (w - 3);
  Piece(t, "Door", S::Panel(1.1f, 2.1f), Vec3(doorX, 1.05f, front(1.05f) - 0.03f), kDoorway, kPlain);
  Box(t, "Lintel", Vec3(doorX, 2.2f, front(2.2f) - 0.06f), Vec3(1.5f, 0.18f, 0.14f), kTimber, kWood);
  Vec4 shutter = ClothColor(seed % 2 ? 1 : 3);
  for (float y = 2.1f; y < h - 0.7f; y += 3)
    for (float x = -w * 0.5f + 1.4f; x < w * 0.5f - 1; x += 3.1f) {
      if (y < 3 && std::abs(x - doorX) < 1.4f) continue;
      Piece(t, "Window", S::Panel(0.75f, 0.9f), Vec3(x, y, front(y) - 0.03f), kDoorway, kPlain);
      if (rng.Random() < 0.5f)
        Piece(t, "Shutter", S::Panel(0.4f, 0.9f), Vec3(x - 0.6f, y, front(y) - 0.05f), shutter, kWood);
    }
  if (stair) {
    // Steps climb the +x side from front to back, each a block of mud down to the ground.
    const float rise = 0.6f, run = 0.55f;
    int steps = static_cast<int>(std::ceil(h / rise));
    float z0 = -d * 0.5f + 0.6f;
    for (int i = 0; i < steps && z0 + (i + 1) * run < d * 0.5f; ++i) {
      float top = std::min(h, (i + 1) * rise);
      Box(t, "Stair", Vec3(w * 0.5f + 0.5f, top * 0.5f, z0 + (i + 0.5f) * run), Vec3(1, top, run), rim,
          kAdobe);
    }
  }
  if (tank) {
    // A water tank on legs at a back corner of the roof.
    Vec3 at(w * 0.25f, h, d * 0.2f);
    for (float x : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f})
        Box(t, "TankLeg", at + Vec3(x, 0.45f, z), Vec3(0.08f, 0.9f, 0.08f), {0.3f, 0.3f, 0.3f, 1}, kPlain);
    Piece(t, "WaterTank", meshes::Cylinder(0.75f, 1.3f, 10), at + Vec3(0, 1.55f, 0), {0.24f, 0.36f, 0.5f, 1},
          kTin);
  }
  return house;
}

GameObject* DustvaleProps::Palm(Transform* parent, Vec3 position, float height, float leanYaw,
                                uint32_t seed) {
  Xorshift rng(seed);
  GameObject* palm = Root(parent, "Palm", position, leanYaw);
  Transform* t = palm->transform();
  // The trunk bends away along +z in six rings, each a little narrower at its top than its foot, as
  // the old leaf bases leave it.
  const int rings = 6;
  float bend = 0.18f + 0.14f * rng.Random();
  auto spine = [&](float s) { return Vec3(0, height * s, height * bend * s * s); };
  for (int i = 0; i < rings; ++i) {
    float s0 = static_cast<float>(i) / rings, s1 = static_cast<float>(i + 1) / rings;
    Vec3 a = spine(s0), b = spine(s1);
    float r = 0.24f - 0.07f * s0;
    GameObject* ring =
        Piece(t, "Trunk", S::Frustum(S::Polygon(5, r, r), glm::length(b - a) * 1.02f, 0.8f, Vec2(0), false),
              a, Shade({0.5f, 0.4f, 0.28f, 1}, 0.9f + 0.15f * (i % 2)), kPlain);
    ring->transform()->localRotation = UpTo(glm::normalize(b - a));
  }
  Solid(palm, Vec3(0, height * 0.25f, 0), Vec3(0.45f, height * 0.5f, 0.45f));
  // The crown: fronds all round, the lower ones drooping further, a few dry and brown.
  Vec3 top = spine(1);
  const int fronds = 6;
  for (int i = 0; i < fronds; ++i) {
    bool dry = i % 4 == 2;
    Vec4 green = dry ? Vec4(0.55f, 0.45f, 0.22f, 1) : Vec4(0.2f, 0.46f + 0.12f * rng.Random(), 0.16f, 1);
    float droop = 0.6f + 0.4f * rng.Random() + (dry ? 0.4f : 0);
    GameObject* f =
        Piece(t, "Frond", S::Frond(height * (0.36f + 0.08f * rng.Random()), 1.1f, droop), top, green, kPlain);
    f->transform()->localRotation =
        math::Euler(-12 + 10 * rng.Random(), i * 360.0f / fronds + 20 * rng.Random(), 0);
  }
  return palm;
}

GameObject* DustvaleProps::Truck(Transform* parent, Vec3 position, float yaw, Vec4 paint, uint32_t seed) {
  Xorshift rng(seed);
  GameObject* truck = Root(parent, "Truck", position, yaw);
  Transform* t = truck->transform();
  Vec4 dark(0.14f, 0.13f, 0.12f, 1);
  Box(t, "Chassis", Vec3(0, 0.7f, 0), Vec3(1.8f, 0.3f, 5.6f), dark, kPlain);
  // The cab and its bonnet at the front (+z), glass all round, a bumper and lamps.
  Box(t, "Cab", Vec3(0, 1.75f, 1.45f), Vec3(2.1f, 1.5f, 1.5f), paint, kPlain);
  Box(t, "Bonnet", Vec3(0, 1.25f, 2.65f), Vec3(2, 0.85f, 1.0f), Shade(paint, 0.9f), kPlain);
  Box(t, "Windscreen", Vec3(0, 2.05f, 2.21f), Vec3(1.8f, 0.6f, 0.04f), kGlass, kPlain);
  for (float s : {-1.0f, 1.0f})
    Box(t, "CabWindow", Vec3(s * 1.06f, 2.05f, 1.5f), Vec3(0.04f, 0.55f, 0.9f), kGlass, kPlain);
  Box(t, "Bumper", Vec3(0, 0.85f, 3.2f), Vec3(2.1f, 0.22f, 0.12f), {0.55f, 0.55f, 0.52f, 1}, kPlain);
  for (float s : {-0.7f, 0.7f})
    Box(t, "Headlamp", Vec3(s, 1.3f, 3.16f), Vec3(0.3f, 0.2f, 0.04f), {0.95f, 0.92f, 0.8f, 1}, kPlain);
  // The bed: a planked floor and low sides.
  Box(t, "Bed", Vec3(0, 1.05f, -1.2f), Vec3(2.2f, 0.2f, 3.2f), kTimber, kWood);
  for (float s : {-1.0f, 1.0f})
    Box(t, "BedSide", Vec3(s * 1.06f, 1.45f, -1.2f), Vec3(0.08f, 0.6f, 3.2f), Shade(paint, 0.8f), kWood);
  Box(t, "BedSide", Vec3(0, 1.45f, -2.76f), Vec3(2.2f, 0.6f, 0.08f), Shade(paint, 0.8f), kWood);
  auto wheel = meshes::Cylinder(0.45f, 0.32f, 8);
  for (float z : {-1.9f, 2.3f})
    for (float s : {-1.0f, 1.0f}) {
      GameObject* w = Piece(t, "Wheel", wheel, Vec3(s * 0.95f, 0.45f, z), kTyre, kPlain);
      w->transform()->localRotation = math::Euler(0, 0, 90);
    }
  // A load of sacks and a crate or two.
  for (int i = 0; i < 3; ++i)
    Piece(t, "Sack", S::Rock(Vec3(0.7f, 0.5f, 0.9f), seed + i),
          Vec3(-0.5f + 0.5f * i, 1.15f, -1.8f + 0.8f * i), {0.72f, 0.62f, 0.44f, 1}, kPlain,
          rng.Random() * 90);
  Box(t, "Crate", Vec3(0.45f, 1.5f, -0.4f), Vec3(0.8f), {0.55f, 0.4f, 0.22f, 1}, kWood, rng.Random() * 20);
  Solid(truck, Vec3(0, 1.3f, 0.2f), Vec3(2.2f, 2.3f, 6.1f));
  return truck;
}

GameObject* DustvaleProps::RockWall(Transform* parent, Vec3 position, float length, float height, float depth,
                                    float facing, uint32_t seed, float yaw) {
  Xorshift rng(seed);
  GameObject* wall = Root(parent, "RockWall", position, yaw);
  Transform* t = wall->transform();
  // The strata: red-brown, ochre, pale sandstone and rust, each layer stepping back from the face.
  static const Vec4 kStrata[] = {{0.62f, 0.36f, 0.24f, 1},
                                 {0.76f, 0.55f, 0.34f, 1},
                                 {0.84f, 0.7f, 0.52f, 1},
                                 {0.56f, 0.3f, 0.2f, 1},
                                 {0.7f, 0.45f, 0.28f, 1}};
  int layers = std::max(2, static_cast<int>(std::round(height / 5)));
  float y = 0, rx = depth * 0.5f, rz = length * 0.5f;
  for (int i = 0; i < layers; ++i) {
    float lh = height / layers * (0.8f + 0.4f * rng.Random());
    if (i == layers - 1) lh = std::max(1.0f, height - y);
    float shrink = 0.86f + 0.06f * rng.Random();
    Vec2 back(-facing * rx * (1 - shrink) * 0.9f, 0);
    auto outline = S::Rough(8, rx, rz, 0.12f, seed * 31 + i);
    Vec4 c = Shade(kStrata[(seed + i) % std::size(kStrata)], 0.94f + 0.1f * rng.Random());
    Piece(t, "Stratum", S::Frustum(outline, lh, shrink, back), Vec3(0, y, 0), c, kRock);
    y += lh;
    rx *= shrink;
    rz *= 0.97f;
  }
  Solid(wall, Vec3(0, height * 0.5f, 0), Vec3(depth * 0.8f, height, length * 0.9f));
  // Rocks fallen from the face lie at its foot.
  int fallen = 1 + static_cast<int>(rng.Random() * 2);
  for (int i = 0; i < fallen; ++i) {
    float s = 1.2f + 2.2f * rng.Random();
    Vec3 at(facing * (depth * 0.5f + s * 0.3f), 0, (rng.Random() - 0.5f) * length * 0.8f);
    Boulder(t, at, Vec3(s, s * 0.7f, s * 1.1f), seed * 13 + i, false);
  }
  return wall;
}

GameObject* DustvaleProps::MineEntrance(Transform* parent, Vec3 position, float yaw, uint32_t seed) {
  GameObject* mine = Root(parent, "MineEntrance", position, yaw);
  Transform* t = mine->transform();
  const float w = 2.6f, h = 3;
  Box(t, "Adit", Vec3(0, h * 0.5f, 0.6f), Vec3(w, h, 1.4f), {0.05f, 0.04f, 0.04f, 1}, kRock);
  // Posts and a cap beam, with a board over them for the mine's name.
  for (float s : {-1.0f, 1.0f})
    Box(t, "MinePost", Vec3(s * (w * 0.5f + 0.15f), h * 0.5f, -0.2f), Vec3(0.3f, h, 0.3f), kTimber, kWood);
  Box(t, "MineBeam", Vec3(0, h + 0.15f, -0.2f), Vec3(w + 0.9f, 0.32f, 0.34f), kTimber, kWood);
  Box(t, "MineSign", Vec3(0, h + 0.65f, -0.3f), Vec3(1.8f, 0.55f, 0.06f), ClothColor(2), kWood);
  // Rails on sleepers out of the mouth, and the cart standing on them.
  const float run = 9;
  for (float s : {-0.45f, 0.45f})
    Box(t, "Rail", Vec3(s, 0.09f, -run * 0.5f), Vec3(0.07f, 0.07f, run), {0.34f, 0.3f, 0.28f, 1}, kPlain);
  for (float z = -0.4f; z > -run; z -= 0.9f)
    Box(t, "Sleeper", Vec3(0, 0.03f, z), Vec3(1.3f, 0.06f, 0.22f), Shade(kTimber, 0.8f), kWood);
  GameObject* cart =
      Box(t, "MineCart", Vec3(0, 0.75f, -4.5f), Vec3(1.1f, 0.8f, 1.5f), {0.4f, 0.3f, 0.24f, 1}, kTin);
  Solid(cart, Vec3(0), Vec3(1.1f, 0.8f, 1.5f));
  Piece(t, "Ore", Sack(Vec3(0.95f, 0.35f, 1.3f), seed), Vec3(0, 1.15f, -4.5f), {0.5f, 0.48f, 0.46f, 1},
        kRock);
  auto wheel = meshes::Cylinder(0.22f, 0.12f, 6);
  for (float z : {-5, -4})
    for (float s : {-0.5f, 0.5f}) {
      GameObject* wh = Piece(t, "Wheel", wheel, Vec3(s, 0.25f, z), kTyre, kPlain);
      wh->transform()->localRotation = math::Euler(0, 0, 90);
    }
  // What was dug out, heaped beside the rails.
  Piece(t, "Spoil", S::Frustum(S::Rough(7, 2.2f, 1.8f, 0.2f, seed), 1.3f, 0.35f), Vec3(3.2f, 0, -2.5f),
        {0.6f, 0.5f, 0.42f, 1}, kRock);
  return mine;
}

GameObject* DustvaleProps::Boulder(Transform* parent, Vec3 position, Vec3 size, uint32_t seed, bool solid) {
  GameObject* b = Piece(parent, "Boulder", S::Rock(size, seed), position, {0.66f, 0.44f, 0.3f, 1}, kRock,
                        static_cast<float>(seed % 360));
  if (solid) Solid(b, Vec3(0, size.y * 0.4f, 0), size * 0.8f);
  return b;
}

GameObject* DustvaleProps::CompoundWall(Transform* parent, Vec3 a, Vec3 b, float height, bool crenellated) {
  Vec3 along = b - a;
  float length = glm::length(Vec2(along.x, along.z));
  float yaw = glm::degrees(std::atan2(along.z, along.x));
  GameObject* wall = Root(parent, "CompoundWall", (a + b) * 0.5f, -yaw);
  Transform* t = wall->transform();
  const float thick = 1.2f;
  Vec4 mud(0.74f, 0.6f, 0.42f, 1);
  Box(t, "WallBody", Vec3(0, height * 0.5f, 0), Vec3(length, height, thick), mud, kAdobe);
  // A rounded coping, and merlons over the stretches the player looks along.
  Piece(t, "Coping", S::Frustum(S::Softened(length, thick + 0.1f, 0.3f), 0.25f, 0.9f), Vec3(0, height, 0),
        Shade(mud, 0.92f), kAdobe);
  if (crenellated) Merlons(t, Vec3(-length * 0.5f, height + 0.25f, 0), length, 0.5f, Shade(mud, 0.95f));
  Solid(wall, Vec3(0, height * 0.5f, 0), Vec3(length, height, thick));
  return wall;
}

GameObject* DustvaleProps::Gate(Transform* parent, Vec3 position, float width) {
  GameObject* gate = Root(parent, "Gate", position, 0);
  Transform* t = gate->transform();
  Vec4 mud(0.8f, 0.66f, 0.47f, 1);
  const float tower = 4.2f, th = 8.5f;
  for (float s : {-1.0f, 1.0f}) {
    float x = s * (width + tower) * 0.5f;
    GameObject* tw = Piece(t, "GateTower", S::Frustum(S::Softened(tower, tower, 0.7f), th, 0.86f),
                           Vec3(x, 0, 0), mud, kAdobe);
    Solid(tw, Vec3(0, th * 0.5f, 0), Vec3(tower, th, tower));
    Merlons(t, Vec3(x - tower * 0.43f, th, -tower * 0.3f), tower * 0.86f, 0.5f, Shade(mud, 0.95f));
    Merlons(t, Vec3(x - tower * 0.43f, th, tower * 0.3f), tower * 0.86f, 0.5f, Shade(mud, 0.95f));
    // A banner down the tower's face and a dark slit window over it.
    Piece(t, "Banner", S::Panel(1.3f, 3.6f), Vec3(x, th - 3.2f, -tower * 0.46f), ClothColor(s < 0 ? 0 : 3),
          kCloth);
    Piece(t, "Window", S::Panel(0.3f, 0.9f), Vec3(x, th - 0.9f, -tower * 0.445f), kDoorway, kPlain);
    // The doors stand open against the inside of the towers.
    GameObject* door = Box(t, "GateDoor", Vec3(x - s * 0.1f, 2.3f, 0.3f + width * 0.25f),
                           Vec3(0.15f, 4.6f, width * 0.5f), kTimber, kWood);
    door->transform()->localRotation = math::Euler(0, s * 8, 0);
  }
  GameObject* lintel = Box(t, "Lintel", Vec3(0, 5.6f, 0), Vec3(width + 1, 1.6f, tower * 0.7f), mud, kAdobe);
  Solid(lintel, Vec3(0), Vec3(width + 1, 1.6f, tower * 0.7f));
  Box(t, "Beam", Vec3(0, 4.75f, -tower * 0.36f), Vec3(width + 0.6f, 0.22f, 0.22f), kTimber, kWood);
  return gate;
}

GameObject* DustvaleProps::Minaret(Transform* parent, Vec3 position, float height) {
  GameObject* m = Root(parent, "Minaret", position, 0);
  Transform* t = m->transform();
  Vec4 plaster(0.9f, 0.84f, 0.72f, 1), tiles(0.1f, 0.52f, 0.56f, 1);
  float base = height * 0.25f, shaft = height * 0.5f;
  Piece(t, "MinaretBase", S::Frustum(S::Softened(4.4f, 4.4f, 0.4f), base, 0.94f), Vec3(0), plaster, kAdobe);
  Piece(t, "MinaretShaft", S::Frustum(S::Polygon(8, 1.5f, 1.5f, math::kPi / 8), shaft, 0.82f),
        Vec3(0, base, 0), plaster, kAdobe);
  float y = base + shaft;
  // A band of glazed tiles, the balcony, the lantern and its cap.
  Piece(t, "TileBand", S::Frustum(S::Polygon(8, 1.3f, 1.3f, math::kPi / 8), 0.7f, 1), Vec3(0, y - 1.2f, 0),
        tiles, kPlain);
  Piece(t, "Balcony", S::Frustum(S::Polygon(8, 2.1f, 2.1f, math::kPi / 8), 0.45f, 0.9f), Vec3(0, y, 0),
        Shade(plaster, 0.9f), kAdobe);
  float lantern = height * 0.14f;
  Piece(t, "Lantern", S::Frustum(S::Polygon(8, 0.95f, 0.95f, math::kPi / 8), lantern, 0.95f),
        Vec3(0, y + 0.45f, 0), plaster, kAdobe);
  y += 0.45f + lantern;
  Piece(t, "Cap", S::Frustum(S::Polygon(8, 1.25f, 1.25f, math::kPi / 8), height * 0.1f, 0.04f), Vec3(0, y, 0),
        tiles, kPlain);
  Solid(m, Vec3(0, height * 0.45f, 0), Vec3(3, height * 0.9f, 3));
  return m;
}

GameObject* DustvaleProps::ClothLine(Transform* parent, Vec3 a, Vec3 b, uint32_t seed) {
  Xorshift rng(seed);
  GameObject* line = Root(parent, "ClothLine", Vec3(0), 0);
  Transform* t = line->transform();
  Vec3 along = b - a;
  float length = glm::length(along);
  GameObject* rope =
      Box(t, "Rope", (a + b) * 0.5f, Vec3(0.03f, 0.03f, length), {0.3f, 0.26f, 0.2f, 1}, kPlain);
  rope->transform()->localRotation = math::LookRotation(along / length);
  float yaw = glm::degrees(std::atan2(along.x, along.z)) + 90;
  for (float s = 0.8f; s < length - 0.6f; s += 0.9f + 0.6f * rng.Random()) {
    float drop = 0.5f + 0.5f * rng.Random();
    Vec3 at = a + along * (s / length) - Vec3(0, drop * 0.5f + 0.05f, 0);
    Piece(t, "Laundry", S::Panel(0.6f + 0.3f * rng.Random(), drop, true), at,
          ClothColor(static_cast<uint32_t>(rng.Random() * 7)), kCloth, yaw);
  }
  return line;
}

GameObject* DustvaleProps::Barrel(Transform* parent, Vec3 position, Vec4 paint) {
  GameObject* b =
      Piece(parent, "Barrel", meshes::Cylinder(0.3f, 0.9f, 8), position + Vec3(0, 0.45f, 0), paint, kTin);
  Solid(b, Vec3(0), Vec3(0.55f, 0.9f, 0.55f));
  return b;
}

GameObject* DustvaleProps::Dune(Transform* parent, Vec3 position, Vec3 size, float yaw, uint32_t seed) {
  // The wind piles the sand up a long gentle face and drops it down a short steep one.
  auto outline = S::Rough(7, size.x * 0.5f, size.z * 0.5f, 0.15f, seed);
  return Piece(parent, "Dune", S::Frustum(outline, size.y, 0.3f, Vec2(size.x * 0.22f, 0)), position,
               {0.8f, 0.64f, 0.44f, 1}, kSand, yaw);
}

}  // namespace ls
