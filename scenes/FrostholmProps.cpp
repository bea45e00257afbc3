// Frostholm's props: muted rock, concrete and weathered wood under snow, with red cabins, orange poles
// and a red and white mast for colour.
#include "scenes/FrostholmProps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "play/Xorshift.h"
#include "scenes/FrostholmShapes.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SceneryMerge.h"

namespace ls {
namespace {

using K = SceneryBlocks;
using S = FrostholmShapes;

const Vec4 kSnow{0.96f, 0.97f, 1, 1};
const Vec4 kNeedles{0.12f, 0.29f, 0.2f, 1};
const Vec4 kBark{0.33f, 0.22f, 0.14f, 1};
const Vec4 kStone{0.5f, 0.5f, 0.55f, 1};
const Vec4 kConcrete{0.7f, 0.69f, 0.66f, 1};
const Vec4 kOldWood{0.46f, 0.39f, 0.31f, 1};
const Vec4 kTrim{0.92f, 0.9f, 0.84f, 1};
const Vec4 kGlass{0.16f, 0.21f, 0.3f, 1};
const Vec4 kWire{0.12f, 0.12f, 0.13f, 1};

// The surfaces, each at one tile so pieces of a kind merge into one draw.
struct Surface {
  const char* texture;
  float tile;
};
constexpr Surface kSnowSurface{"surface_snow", 6};
constexpr Surface kRockSurface{"surface_rock", 7};
constexpr Surface kLogs{"surface_planks", 1.2f};
constexpr Surface kBrick{"surface_brick", 4};
constexpr Surface kConcreteSurface{"surface_paving", 8};
// Painted metal and glass: too small for a pattern to show, so they wear the snow's fine grain and
// merge into one draw with the snow around them.
constexpr Surface kPainted = kSnowSurface;

GameObject* Piece(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Vec3 at, Vec4 color,
                  Surface surface, float yaw = 0) {
  return K::MeshPiece(parent, name, std::move(mesh), at, color, yaw, {surface.texture, surface.tile});
}

// A box of `size` centred at `at`, split for baked light.
GameObject* Slab(Transform* parent, const char* name, Vec3 at, Vec3 size, Vec4 color, Surface surface,
                 float yaw = 0) {
  return Piece(parent, name, meshes::TiledBox(size, SceneryMerge::kBakeCell), at, color, surface, yaw);
}

void Solid(GameObject* g, Vec3 size, Vec3 center) { K::Solid(g, size, center); }

// A colour a little lighter or darker, so no two of a kind look alike.
Vec4 Vary(Vec4 c, Xorshift& rng, float amount) {
  float k = 1 + (rng.Random() - 0.5f) * 2 * amount;
  return Vec4(Vec3(c) * k, c.a);
}

// A roof of two snowy slopes, its ridge along x at `ridge` above the eaves'
// line at `eaves`, reaching `half` out to each side.
void GableRoof(Transform* parent, float length, float eaves, float ridge, float half, float overhang) {
  float slope = (ridge - eaves) / half;
  for (float side : {-1.0f, 1.0f}) {
    float out = side * (half + overhang);
    float low = ridge - (half + overhang) * slope;
    Piece(parent, "SnowRoof",
          S::Extrusion({{0, ridge}, {out, low}, {out, low + 0.28f}, {0, ridge + 0.3f}}, length, 5), Vec3(0),
          kSnow, kSnowSurface);
  }
}

}  // namespace

GameObject* FrostholmProps::Pine(Transform* parent, Vec3 foot, float height, uint32_t seed) {
  Xorshift rng(seed);
  GameObject* pine = GameObject::Create("Pine", parent);
  pine->transform()->localPosition = foot;
  pine->transform()->localRotation = math::Euler(0, rng.Random() * 360, 0);
  Transform* t = pine->transform();
  float spread = height * (0.27f + 0.06f * rng.Random());
  // Seen from above, and each tier covering the one below: no undersides, and the grain of the snow
  // on needles and bark alike, so a pine is one surface.
  Piece(t, "Trunk", S::Cone(height * 0.045f, height * 0.03f, height * 0.3f, 4, false), Vec3(0), kBark,
        kSnowSurface);
  Vec4 needles = Vary(kNeedles, rng, 0.15f);
  // Three tiers, each narrower and higher, with snow lying on the upper half of each: the tiers one
  // piece and their snow another, so the light's bake has two boxes to test rather than six.
  auto crown = std::make_shared<Mesh>(), snow = std::make_shared<Mesh>();
  crown->name = snow->name = "Cone";
  for (int i = 0; i < 3; ++i) {
    float base = height * (0.16f + 0.25f * i), tall = height * (0.44f - 0.04f * i);
    float radius = spread * (1 - 0.27f * i), turn = rng.Random();
    crown->Append(*S::Cone(radius, 0, tall, 5, false, turn), glm::translate(Mat4(1), Vec3(0, base, 0)));
    const float share = 0.5f;
    snow->Append(*S::Cone(radius * share * 1.06f, 0, tall * share + 0.05f, 5, false, turn),
                 glm::translate(Mat4(1), Vec3(0, base + tall * (1 - share) + 0.02f, 0)));
  }
  Piece(t, "Needles", crown, Vec3(0), needles, kSnowSurface);
  Piece(t, "Snow", snow, Vec3(0), kSnow, kSnowSurface);
  // A round stops on the crown as on the trunk.
  Solid(pine, Vec3(spread * 1.2f, height, spread * 1.2f), Vec3(0, height * 0.5f, 0));
  return pine;
}

GameObject* FrostholmProps::Rock(Transform* parent, const char* name, Vec3 foot, Vec3 size, uint32_t seed,
                                 float snowFrom) {
  Xorshift rng(seed);
  GameObject* rock = GameObject::Create(name, parent);
  rock->transform()->localPosition = foot;
  rock->transform()->localRotation = math::Euler(0, rng.Random() * 360, 0);
  int sides = size.y > 40 ? 9 : size.y > 8 ? 7 : 6;
  Piece(rock->transform(), "Stone", S::Lump(size, sides, seed, 0, snowFrom), Vec3(0),
        Vary(kStone, rng, 0.12f), kRockSurface);
  Piece(rock->transform(), "Snow", S::Lump(size, sides, seed, snowFrom, 1, 1.03f), Vec3(0), kSnow,
        kSnowSurface);
  Solid(rock, Vec3(size.x * 0.75f, size.y * 0.9f, size.z * 0.75f), Vec3(0, size.y * 0.45f, 0));
  return rock;
}

GameObject* FrostholmProps::Cabin(Transform* parent, Vec3 foot, float yaw, Vec4 walls) {
  const float w = 6.5f, d = 5, wall = 2.6f, ridge = wall + 2.4f;
  GameObject* cabin = GameObject::Create("Cabin", parent);
  cabin->transform()->localPosition = foot;
  cabin->transform()->localRotation = math::Euler(0, yaw, 0);
  Transform* t = cabin->transform();
  Slab(t, "Logs", Vec3(0, wall * 0.5f, 0), Vec3(w, wall, d), walls, kLogs);
  Solid(cabin, Vec3(w, ridge, d), Vec3(0, ridge * 0.5f, 0));
  Piece(t, "Gable", S::Extrusion({{-d * 0.5f, wall}, {0, ridge}, {d * 0.5f, wall}}, w, 5), Vec3(0), walls,
        kLogs);
  GableRoof(t, w + 0.8f, wall, ridge, d * 0.5f, 0.55f);
  Slab(t, "Chimney", Vec3(w * 0.28f, ridge - 0.4f, d * 0.18f), Vec3(0.7f, 2.2f, 0.7f), kStone, kRockSurface);
  Slab(t, "Snow", Vec3(w * 0.28f, ridge + 0.75f, d * 0.18f), Vec3(0.8f, 0.12f, 0.8f), kSnow, kSnowSurface);
  // The front: a door between two windows, a porch under the roof's eave.
  const float front = -d * 0.5f - 0.02f;
  Slab(t, "Door", Vec3(0, 1, front), Vec3(0.95f, 2, 0.08f), Vec4(0.3f, 0.2f, 0.13f, 1), kLogs);
  for (float x : {-w * 0.3f, w * 0.3f}) {
    Slab(t, "Window", Vec3(x, 1.5f, front - 0.03f), Vec3(0.9f, 0.7f, 0.05f), kGlass, kPainted);
  }
  Slab(t, "Porch", Vec3(0, 0.15f, -d * 0.5f - 0.9f), Vec3(w * 0.7f, 0.3f, 1.8f), kOldWood, kLogs);
  return cabin;
}

GameObject* FrostholmProps::Fence(Transform* parent, Vec3 from, Vec3 to) {
  Vec3 run = to - from;
  float length = glm::length(Vec2(run.x, run.z));
  float yaw = std::atan2(run.x, run.z) * math::Rad2Deg;
  GameObject* fence = GameObject::Create("Fence", parent);
  fence->transform()->localPosition = from;
  fence->transform()->localRotation = math::Euler(0, yaw - 90, 0);  // its run along its own x
  Transform* t = fence->transform();
  int posts = std::max(1, static_cast<int>(std::round(length / 3)));
  for (int i = 0; i <= posts; ++i)
    Slab(t, "Post", Vec3(length * i / posts, 0.6f, 0), Vec3(0.14f, 1.2f, 0.14f), kOldWood, kLogs);
  for (float y : {0.5f, 0.95f})
    Slab(t, "Rail", Vec3(length * 0.5f, y, 0), Vec3(length, 0.1f, 0.06f), kOldWood, kLogs);
  Piece(t, "SnowDrift",
        S::Extrusion({{-0.7f, 0}, {-0.35f, 0.28f}, {0.1f, 0.42f}, {0.55f, 0.2f}, {0.8f, 0}}, length, 5),
        Vec3(length * 0.5f, 0, 0), kSnow, kSnowSurface);
  return fence;
}

GameObject* FrostholmProps::SnowBank(Transform* parent, Vec3 foot, float length, float width, float height) {
  float h = width * 0.5f;
  GameObject* bank =
      Piece(parent, "SnowBank",
            S::Extrusion({{-h, 0}, {-h * 0.45f, height * 0.85f}, {h * 0.2f, height}, {h, 0}}, length, 8),
            foot, kSnow, kSnowSurface, 90);
  return bank;
}

void FrostholmProps::SnowPole(Transform* parent, Vec3 foot) {
  // Thin and without a collider, like a lamp post.
  GameObject* pole = GameObject::Create("SnowPole", parent);
  pole->transform()->localPosition = foot;
  Slab(pole->transform(), "Pole", Vec3(0, 0.95f, 0), Vec3(0.08f, 1.9f, 0.08f), Vec4(0.95f, 0.42f, 0.08f, 1),
       kPainted);
  Slab(pole->transform(), "Tip", Vec3(0, 1.75f, 0), Vec3(0.08f, 0.3f, 0.08f), Vec4(0.1f, 0.1f, 0.1f, 1),
       kPainted);
}

GameObject* FrostholmProps::Strut(Transform* parent, const char* name, Vec3 a, Vec3 b, float thickness,
                                  Vec4 color) {
  // Three faces are enough for something this thin; the thicker legs of a mast take four.
  return Piece(parent, name, S::Beam(a, b, thickness, thickness > 0.12f ? 4 : 3), Vec3(0), color, kPainted);
}

void FrostholmProps::PowerLine(Transform* parent, const std::vector<Vec3>& poles, float height) {
  GameObject* line = GameObject::Create("PowerLine", parent);
  Transform* t = line->transform();
  std::vector<std::array<Vec3, 3>> ends;
  for (size_t i = 0; i < poles.size(); ++i) {
    Vec3 p = poles[i];
    Vec3 next = i + 1 < poles.size() ? poles[i + 1] : poles[std::max<size_t>(1, i) - 1];
    Vec3 along = next - p;
    along.y = 0;
    along = glm::length(along) > 1e-3f ? glm::normalize(along) : Vec3(0, 0, 1);
    Vec3 across(along.z, 0, -along.x);
    float yaw = std::atan2(across.x, across.z) * math::Rad2Deg;
    GameObject* pole =
        Slab(t, "Pole", p + Vec3(0, height * 0.5f, 0), Vec3(0.26f, height, 0.26f), kOldWood, kLogs);
    Solid(pole, Vec3(0.26f, height, 0.26f), Vec3(0));
    Slab(t, "CrossArm", p + Vec3(0, height - 0.5f, 0), Vec3(0.14f, 0.14f, 2.6f), kOldWood, kLogs, yaw);
    Vec3 top = p + Vec3(0, height - 0.38f, 0);
    ends.push_back({top - across * 1.1f, top + Vec3(0, 0.55f, 0), top + across * 1.1f});
  }
  // Each wire sags in two straight runs to a low point at the middle of its span.
  for (size_t i = 0; i + 1 < ends.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      Vec3 a = ends[i][k], b = ends[i + 1][k];
      Vec3 low = (a + b) * 0.5f - Vec3(0, 0.04f * glm::length(b - a), 0);
      Strut(t, "Wire", a, low, 0.035f, kWire);
      Strut(t, "Wire", low, b, 0.035f, kWire);
    }
}

void FrostholmProps::Railing(Transform* parent, Vec3 from, Vec3 to, float height, Vec4 color) {
  Vec3 run = to - from;
  int posts = std::max(1, static_cast<int>(std::round(glm::length(run) / 6)));
  for (int i = 0; i <= posts; ++i)
    Slab(parent, "RailPost", from + run * (static_cast<float>(i) / posts) + Vec3(0, height * 0.5f, 0),
         Vec3(0.1f, height, 0.1f), color, kPainted);
  for (float y : {height * 0.5f, height})
    Strut(parent, "Rail", from + Vec3(0, y, 0), to + Vec3(0, y, 0), 0.07f, color);
}

GameObject* FrostholmProps::DamWall(Transform* parent, float length, float height, float upstreamZ,
                                    float baseThick, float crestThick) {
  GameObject* dam = GameObject::Create("DamWall", parent);
  Transform* t = dam->transform();
  const float foot = upstreamZ - baseThick, crest = upstreamZ - crestThick;
  GameObject* face = Piece(
      t, "Face", S::Extrusion({{foot, 0}, {crest, height}, {upstreamZ, height}, {upstreamZ, 0}}, length, 5),
      Vec3(0), kConcrete, kConcreteSurface);
  // The collider follows the taper in two steps: the crest's thickness all the way up, and the
  // sloping foot below half the height.
  Solid(face, Vec3(length, height, crestThick), Vec3(0, height * 0.5f, upstreamZ - crestThick * 0.5f));
  float mid = (foot + crest) * 0.5f;
  Solid(GameObject::Create("Foot", t), Vec3(length, height * 0.5f, crest - mid),
        Vec3(0, height * 0.25f, (mid + crest) * 0.5f));
  // Buttresses stand out of the downstream face between its panels.
  for (float x = -length * 0.5f + 6; x < length * 0.5f - 3; x += 12) {
    Piece(t, "Buttress",
          S::Extrusion({{foot - 1.3f, -0.1f},
                        {crest - 0.5f, height - 0.6f},
                        {crest + 0.4f, height - 0.6f},
                        {foot + 0.4f, -0.1f}},
                       1.6f, 5),
          Vec3(x, 0, 0), kConcrete * 0.93f, kConcreteSurface);
  }
  // A darker band under the crest where the walk overhangs.
  Piece(t, "Cornice",
        S::Extrusion({{crest - 0.6f, height - 1.2f},
                      {crest - 0.6f, height - 0.4f},
                      {crest + 0.2f, height - 0.4f},
                      {crest + 0.2f, height - 1.2f}},
                     length, 5),
        Vec3(0), kConcrete * 0.8f, kConcreteSurface);
  return dam;
}

GameObject* FrostholmProps::IntakeTower(Transform* parent, Vec3 foot, float height) {
  GameObject* tower = GameObject::Create("IntakeTower", parent);
  tower->transform()->localPosition = foot;
  Transform* t = tower->transform();
  Piece(t, "Shaft", S::Cone(3.3f, 2.9f, height, 8, true), Vec3(0), kConcrete, kConcreteSurface);
  Solid(tower, Vec3(5.6f, height, 5.6f), Vec3(0, height * 0.5f, 0));
  Slab(t, "ValveHouse", Vec3(0, height + 1.5f, 0), Vec3(4.4f, 3, 4.4f), Vec4(0.62f, 0.3f, 0.22f, 1), kBrick);
  Slab(t, "Window", Vec3(0, height + 1.8f, -2.22f), Vec3(2.2f, 0.8f, 0.06f), kGlass, kBrick);
  Piece(t, "SnowRoof", S::Cone(3.6f, 0, 1.6f, 4, true, 0.5f), Vec3(0, height + 3, 0), kSnow, kSnowSurface);
  return tower;
}

GameObject* FrostholmProps::GateHouse(Transform* parent, Vec3 foot) {
  GameObject* house = GameObject::Create("GateHouse", parent);
  house->transform()->localPosition = foot;
  Transform* t = house->transform();
  Slab(t, "Walls", Vec3(0, 1.8f, 0), Vec3(6, 3.6f, 6), kConcrete * 0.95f, kConcreteSurface);
  Solid(house, Vec3(6, 3.6f, 6), Vec3(0, 1.8f, 0));
  Slab(t, "Snow", Vec3(0, 3.75f, 0), Vec3(6.4f, 0.3f, 6.4f), kSnow, kSnowSurface);
  Slab(t, "Door", Vec3(3.02f, 1.05f, 0), Vec3(0.06f, 2.1f, 1.1f), Vec4(0.85f, 0.62f, 0.1f, 1), kPainted);
  Slab(t, "Window", Vec3(0, 2.2f, -3.02f), Vec3(2.4f, 0.9f, 0.06f), kGlass, kPainted);
  return house;
}

GameObject* FrostholmProps::Station(Transform* parent, Vec3 foot, Vec3 size) {
  GameObject* station = GameObject::Create("Station", parent);
  station->transform()->localPosition = foot;
  Transform* t = station->transform();
  Slab(t, "Walls", Vec3(0, size.y * 0.5f, 0), size, Vec4(0.58f, 0.22f, 0.16f, 1), kBrick);
  Solid(station, size, Vec3(0, size.y * 0.5f, 0));
  // A concrete plinth, bands of windows on the front and the sides, a roof of two snowy slopes.
  Slab(t, "Plinth", Vec3(0, 0.4f, 0), Vec3(size.x + 0.3f, 0.8f, size.z + 0.3f), kConcrete, kConcreteSurface);
  for (float y : {size.y * 0.32f, size.y * 0.72f}) {
    Slab(t, "Windows", Vec3(0, y, -size.z * 0.5f - 0.04f), Vec3(size.x - 2, 1.2f, 0.08f), kGlass, kPainted);
    Slab(t, "Sill", Vec3(0, y - 0.68f, -size.z * 0.5f - 0.12f), Vec3(size.x - 1.6f, 0.14f, 0.24f), kTrim,
         kPainted);
  }
  Slab(t, "Door", Vec3(size.x * 0.3f, 1.3f, -size.z * 0.5f - 0.05f), Vec3(1.6f, 2.2f, 0.1f),
       Vec4(0.95f, 0.7f, 0.12f, 1), kPainted);
  GableRoof(t, size.x + 1, size.y, size.y + 2.6f, size.z * 0.5f, 0.7f);
  Piece(t, "Gable",
        S::Extrusion({{-size.z * 0.5f, size.y}, {0, size.y + 2.6f}, {size.z * 0.5f, size.y}}, size.x, 5),
        Vec3(0), Vec4(0.58f, 0.22f, 0.16f, 1), kBrick);
  return station;
}

GameObject* FrostholmProps::Mast(Transform* parent, Vec3 foot, float height) {
  GameObject* mast = GameObject::Create("Mast", parent);
  mast->transform()->localPosition = foot;
  Transform* t = mast->transform();
  const Vec4 red(0.85f, 0.14f, 0.1f, 1), white(0.93f, 0.93f, 0.92f, 1);
  const float foot0 = 1.4f, top0 = 0.3f;
  auto corner = [&](int leg, float y) {
    float r = foot0 + (top0 - foot0) * y / height, a = 2 * math::kPi * leg / 3;
    return Vec3(std::cos(a) * r, y, std::sin(a) * r);
  };
  // Three legs in bands of red and white, braced by rings of struts between the bands.
  const int bands = 6;
  for (int b = 0; b < bands; ++b) {
    float y0 = height * b / bands, y1 = height * (b + 1) / bands;
    Vec4 c = b % 2 ? white : red;
    for (int leg = 0; leg < 3; ++leg) {
      Strut(t, "Leg", corner(leg, y0), corner(leg, y1), 0.16f, c);
      Strut(t, "Brace", corner(leg, y1), corner((leg + 1) % 3, y1), 0.08f, c);
    }
  }
  Strut(t, "Antenna", Vec3(0, height, 0), Vec3(0, height + 4, 0), 0.1f, white);
  Piece(t, "Dish", S::Cone(0.9f, 0.2f, 0.4f, 8, true), Vec3(0.6f, height * 0.8f, 0), white, kPainted)
      ->transform()
      ->localRotation = math::Euler(0, 0, -80);
  Solid(mast, Vec3(2, height, 2), Vec3(0, height * 0.5f, 0));
  return mast;
}

}  // namespace ls
