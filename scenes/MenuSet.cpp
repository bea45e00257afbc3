// The menus' armoury, built in metres about the weapon's resting spot and scaled into each screen.
#include "scenes/MenuSet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/render/BakedLamp.h"
#include "platform/render/LightBaker.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshThumbnail.h"
#include "play/Xorshift.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SceneryMerge.h"

namespace ls {
namespace {

// Faces split this fine so the lamps' pools of light show across the bench and the walls.
constexpr float kCell = 0.5f;

// Each merged mesh is moved to stand about its own middle: the renderer draws the nearest first, so the
// depth test then throws away what the bench hides of the walls, and what the walls hide of the harbour.
void Recentre(Transform* merged) {
  for (Transform* t : merged->children()) {
    auto* r = t->gameObject()->GetComponent<MeshRenderer>();
    if (!r || !r->enabled() || !r->mesh || !r->material.unlit || t->localPosition != Vec3(0)) continue;
    Mesh& m = *r->mesh;
    const Vec3 mid = (m.boundsMin() + m.boundsMax()) * 0.5f;
    for (Vec3& p : m.positions) p -= mid;
    m.Touch();
    t->localPosition = mid;
  }
}

class SetBuilder {
 public:
  SetBuilder(Transform* root, float bench) : root_(root), bench_(bench), floor_(bench - 0.92f) {}

  // A box wearing `surface` (repeating every `tile` metres), its colour varied a little so panels
  // and planks read apart.
  GameObject* Piece(const std::string& name, Vec3 size, Vec3 pos, Vec4 colour, const char* surface = nullptr,
                    float tile = 1, float yaw = 0) {
    float k = 0.9f + 0.2f * rng_.Random();
    Vec4 c(colour.r * k, colour.g * k, colour.b * k, colour.a);
    GameObject* g = SceneryBlocks::MeshPiece(root_, name, meshes::TiledBox(size, kCell), pos, c, yaw);
    if (surface) {
      auto* r = g->GetComponent<MeshRenderer>();
      r->material.texture = surface;
      r->material.textureScale = Vec2(1 / tile);
    }
    return g;
  }
  GameObject* Glow(const std::string& name, Vec3 size, Vec3 pos, Vec4 colour, Vec3 emission) {
    GameObject* g = SceneryBlocks::MeshPiece(root_, name, meshes::Box(size), pos, colour);
    g->GetComponent<MeshRenderer>()->material.emission = emission;
    return g;
  }
  void Lamp(Vec3 pos, Vec3 colour, float range) {
    GameObject* l = GameObject::Create("Lamp", root_);
    l->transform()->localPosition = pos;
    auto* lamp = l->AddComponent<BakedLamp>();
    lamp->color = colour;
    lamp->range = range;
  }

  void Room();
  void Bench();
  void Rack();
  void Clutter();
  // The window's pane wearing the painted harbour, unlit; after the merge, so it keeps its own renderer.
  void WindowView();

 private:
  Transform* root_;
  float bench_, floor_;
  Xorshift rng_{0x5e7u};
};

constexpr float kBack = 2.0f;    // the inner face of the back wall
constexpr float kSide = 4.5f;    // the side walls' inner faces, either way
constexpr float kFront = -4.0f;  // behind every screen's camera
constexpr float kHeight = 3.2f;  // floor to ceiling
// The window in the back wall, right of the weapon.
constexpr float kWinLeft = 0.5f, kWinRight = 2.5f, kWinLow = 1.25f, kWinHigh = 2.45f;

const Vec4 kBrick{0.62f, 0.46f, 0.4f, 1};
const Vec4 kSheet{0.55f, 0.62f, 0.66f, 1};
const Vec4 kWood{0.72f, 0.52f, 0.34f, 1};
const Vec4 kDarkWood{0.42f, 0.3f, 0.2f, 1};
const Vec4 kConcrete{0.62f, 0.6f, 0.57f, 1};
const Vec4 kSteel{0.3f, 0.32f, 0.35f, 1};
const Vec4 kOlive{0.36f, 0.42f, 0.26f, 1};

void SetBuilder::Room() {
  const float f = floor_;
  // Concrete slabs a metre square, each its own shade.
  for (float x = -kSide; x < kSide; x += 1)
    for (float z = kFront; z < kBack; z += 1)
      Piece("Floor", {1, 0.2f, 1}, {x + 0.5f, f - 0.1f, z + 0.5f}, kConcrete, "surface_paving", 3);
  // The back wall of brick in metre-wide columns, open where the window is.
  for (float x = -kSide; x < kSide; x += 1) {
    const float mid = x + 0.5f;
    if (mid > kWinLeft && mid < kWinRight) {
      Piece("BackWall", {1, kWinLow, 0.2f}, {mid, f + kWinLow * 0.5f, kBack + 0.1f}, kBrick, "surface_brick",
            2);
      float top = kHeight - kWinHigh;
      Piece("BackWall", {1, top, 0.2f}, {mid, f + kWinHigh + top * 0.5f, kBack + 0.1f}, kBrick,
            "surface_brick", 2);
    } else {
      Piece("BackWall", {1, kHeight, 0.2f}, {mid, f + kHeight * 0.5f, kBack + 0.1f}, kBrick, "surface_brick",
            2);
    }
  }
  // The window: a frame, a sill and a mullion; the glass is left out so the dusk shows clear.
  const float wx = (kWinLeft + kWinRight) * 0.5f, ww = kWinRight - kWinLeft,
              wy = f + (kWinLow + kWinHigh) * 0.5f;
  Piece("WindowSill", {ww + 0.2f, 0.08f, 0.34f}, {wx, f + kWinLow - 0.02f, kBack + 0.05f}, kDarkWood,
        "surface_planks", 1);
  Piece("WindowFrame", {ww, 0.08f, 0.1f}, {wx, f + kWinHigh - 0.04f, kBack + 0.12f}, kDarkWood);
  Piece("WindowFrame", {0.06f, kWinHigh - kWinLow, 0.08f}, {wx, wy, kBack + 0.14f}, kDarkWood);
  Piece("WindowFrame", {ww, 0.05f, 0.08f}, {wx, wy, kBack + 0.14f}, kDarkWood);
  // Corrugated sheets on the left, planks on the right.
  for (float z = kFront; z < kBack; z += 1) {
    Piece("SideWall", {0.15f, kHeight, 1}, {-kSide - 0.075f, f + kHeight * 0.5f, z + 0.5f}, kSheet,
          "surface_corrugated", 1.2f);
    Piece("SideWall", {0.15f, kHeight, 1}, {kSide + 0.075f, f + kHeight * 0.5f, z + 0.5f}, kWood,
          "surface_planks", 1.5f);
  }
  // A plank ceiling on beams.
  for (float x = -kSide; x < kSide; x += 1.5f)
    Piece("Ceiling", {1.5f, 0.1f, kBack - kFront}, {x + 0.75f, f + kHeight + 0.05f, (kBack + kFront) * 0.5f},
          kDarkWood, "surface_planks", 2);
  for (float z = kFront + 1; z < kBack; z += 1.5f)
    Piece("Beam", {kSide * 2, 0.2f, 0.18f}, {0, f + kHeight - 0.1f, z}, kDarkWood);
}

void SetBuilder::Bench() {
  const float b = bench_;
  // A heavy top of planks on four legs, a shelf below, a vice at one end.
  Piece("BenchTop", {3.2f, 0.08f, 0.95f}, {0, b - 0.04f, 0.25f}, kWood, "surface_planks", 1.2f);
  for (float x : {-1.5f, 1.5f})
    for (float z : {-0.12f, 0.62f}) Piece("BenchLeg", {0.09f, 0.84f, 0.09f}, {x, b - 0.5f, z}, kDarkWood);
  Piece("BenchShelf", {3.0f, 0.05f, 0.8f}, {0, floor_ + 0.22f, 0.25f}, kDarkWood, "surface_planks", 1.2f);
  Piece("Vice", {0.16f, 0.12f, 0.2f}, {-1.35f, b + 0.06f, -0.05f}, kSteel);
  Piece("Vice", {0.04f, 0.04f, 0.28f}, {-1.35f, b + 0.1f, -0.2f}, {0.7f, 0.2f, 0.15f, 1});
  // A pegboard of tools behind the bench.
  Piece("Pegboard", {1.8f, 0.9f, 0.03f}, {-0.6f, b + 0.75f, kBack - 0.02f}, {0.2f, 0.25f, 0.23f, 1});
  const Vec4 tools[] = {{0.75f, 0.2f, 0.15f, 1}, {0.85f, 0.6f, 0.15f, 1}, kSteel, {0.2f, 0.35f, 0.6f, 1}};
  for (int i = 0; i < 7; ++i) {
    float h = 0.18f + 0.3f * rng_.Random();
    Piece("Tool", {0.05f, h, 0.03f}, {-1.35f + i * 0.25f, b + 0.95f - h * 0.5f, kBack - 0.05f}, tools[i % 4]);
  }
  // Things on the bench: a box of rounds, an oil can, a cleaning rod, a small case.
  Piece("AmmoBox", {0.22f, 0.12f, 0.14f}, {1.2f, b + 0.06f, 0.5f}, kOlive, nullptr, 1, 12);
  Piece("AmmoBox", {0.2f, 0.02f, 0.12f}, {1.2f, b + 0.13f, 0.5f}, {0.85f, 0.65f, 0.2f, 1}, nullptr, 1, 12);
  SceneryBlocks::MeshPiece(root_, "OilCan", meshes::Cylinder(0.05f, 0.16f, 8), {-1.0f, b + 0.08f, 0.55f},
                           {0.75f, 0.25f, 0.15f, 1});
  Piece("Rod", {0.9f, 0.015f, 0.015f}, {0.2f, b + 0.01f, 0.62f}, kSteel, nullptr, 1, -8);
  Piece("Case", {0.5f, 0.1f, 0.32f}, {-0.95f, b + 0.05f, 0.3f}, {0.18f, 0.2f, 0.22f, 1}, nullptr, 1, 20);
  // The lamp over the bench: a cord, a shade and its glowing bulb.
  SceneryBlocks::MeshPiece(root_, "LampCord", meshes::Cylinder(0.01f, 1.2f, 4), {-0.2f, b + 1.85f, 0.25f},
                           {0.1f, 0.1f, 0.1f, 1});
  SceneryBlocks::MeshPiece(root_, "LampShade", meshes::Cylinder(0.22f, 0.14f, 10), {-0.2f, b + 1.25f, 0.25f},
                           {0.2f, 0.32f, 0.28f, 1});
  Glow("LampBulb", {0.14f, 0.05f, 0.14f}, {-0.2f, b + 1.16f, 0.25f}, {1, 0.9f, 0.7f, 1}, {0.9f, 0.75f, 0.5f});
  Lamp({-0.2f, b + 1.05f, 0.25f}, {2.0f, 1.45f, 0.85f}, 4.5f);
}

void SetBuilder::Rack() {
  // A rack of rifles on the back wall, left of the bench.
  const float f = floor_;
  Piece("Rack", {2.2f, 0.12f, 0.3f}, {-3.1f, f + 0.3f, kBack - 0.15f}, kDarkWood, "surface_planks", 1);
  Piece("Rack", {2.2f, 0.1f, 0.16f}, {-3.1f, f + 1.3f, kBack - 0.08f}, kDarkWood, "surface_planks", 1);
  for (int i = 0; i < 4; ++i) {
    // Standing on their butts, muzzles up: stock, receiver, barrel and scope.
    const float x = -3.8f + i * 0.5f, z = kBack - 0.16f, lean = 0.03f * rng_.Random();
    Piece("RackRifle", {0.06f, 0.5f, 0.1f}, {x, f + 0.6f, z}, i % 2 ? kWood : kOlive);
    Piece("RackRifle", {0.05f, 0.45f, 0.07f}, {x + lean, f + 1.07f, z}, kSteel);
    SceneryBlocks::MeshPiece(root_, "RackRifle", meshes::Cylinder(0.013f, 0.6f, 6),
                             {x + lean * 2, f + 1.6f, z}, {0.12f, 0.12f, 0.13f, 1});
    SceneryBlocks::MeshPiece(root_, "RackRifle", meshes::Cylinder(0.03f, 0.3f, 8),
                             {x + lean, f + 1.12f, z - 0.08f}, {0.12f, 0.12f, 0.13f, 1});
  }
  // A wall lamp over the rack.
  Glow("WallLamp", {0.22f, 0.1f, 0.12f}, {-3.1f, f + 2.4f, kBack - 0.08f}, {1, 0.88f, 0.65f, 1},
       {0.8f, 0.65f, 0.4f});
  Lamp({-3.1f, f + 2.2f, kBack - 0.4f}, {1.6f, 1.15f, 0.7f}, 3.5f);
  // Dusk spilling in at the window.
  Lamp({(kWinLeft + kWinRight) * 0.5f, f + kWinLow + 0.6f, kBack - 0.5f}, {0.9f, 0.5f, 0.35f}, 3.0f);
}

void SetBuilder::Clutter() {
  const float f = floor_;
  // Crates stacked in the left corner, cases along the right wall.
  const Vec3 crates[] = {
      {-3.8f, 0.35f, 0.6f}, {-3.0f, 0.35f, 0.4f}, {-3.5f, 1.05f, 0.5f}, {-3.9f, 0.35f, -0.4f}};
  for (Vec3 c : crates)
    Piece("Crate", {0.7f, 0.7f, 0.7f}, {c.x, f + c.y, c.z}, {0.7f, 0.52f, 0.3f, 1}, "surface_planks", 0.7f,
          10 * rng_.Random() - 5);
  const Vec3 cases[] = {{3.6f, 0.2f, 1.2f}, {3.7f, 0.2f, 0.2f}, {3.65f, 0.55f, 0.8f}};
  for (Vec3 c : cases) {
    Piece("AmmoCrate", {0.8f, 0.4f, 0.45f}, {c.x, f + c.y, c.z}, kOlive, nullptr, 1, 90 + 8 * rng_.Random());
    Piece("Stencil", {0.3f, 0.08f, 0.01f}, {c.x - 0.23f, f + c.y + 0.05f, c.z}, {0.9f, 0.75f, 0.3f, 1},
          nullptr, 1, 90);
  }
  // A long rifle case leaning on the right wall and a barrel drum by the door.
  Piece("RifleCase", {0.35f, 1.4f, 0.12f}, {4.3f, f + 0.72f, -0.6f}, {0.12f, 0.14f, 0.16f, 1}, nullptr, 1,
        80);
  SceneryBlocks::MeshPiece(root_, "Drum", meshes::Cylinder(0.3f, 0.9f, 12), {3.7f, f + 0.45f, -1.6f},
                           {0.2f, 0.36f, 0.55f, 1});
  // A saturated accent: a red tool chest under the window.
  Piece("ToolChest", {0.9f, 0.7f, 0.5f}, {2.5f, f + 0.35f, kBack - 0.3f}, {0.72f, 0.16f, 0.12f, 1});
  Piece("ToolChest", {0.86f, 0.02f, 0.02f}, {2.5f, f + 0.5f, kBack - 0.56f}, {0.85f, 0.85f, 0.8f, 1});
}

// The harbour at dusk outside the window, painted once into a picture the window pane wears: drawn as
// scenery it would be rasterized behind the walls, across most of the screen, on every frame. Positions
// are from the room's floor under the set's origin; the armoury is an upper floor over the quay.
struct Block {
  Vec3 size, pos;
  Vec4 colour;
  const char* surface = nullptr;
  float tile = 1;
  bool glow = false;
};

std::vector<Block> HarbourBlocks() {
  std::vector<Block> out;
  Xorshift rng(0x4a7bu);
  const float f = -4;
  out.push_back({{140, 0.2f, 120}, {30, f - 6, 70}, {0.16f, 0.26f, 0.36f, 1}});  // the water
  out.push_back({{50, 2, 8}, {20, f - 5, 13}, kConcrete, "surface_paving", 6});
  const Vec4 walls[] = {{0.45f, 0.36f, 0.34f, 1}, {0.38f, 0.4f, 0.44f, 1}, {0.5f, 0.42f, 0.3f, 1}};
  for (int i = 0; i < 6; ++i) {
    float x = -4 + i * 14 + 4 * rng.Random(), h = 6 + 7 * rng.Random(), z = 80 + 20 * rng.Random();
    out.push_back({{12, h, 10}, {x, f - 4 + h * 0.5f, z}, walls[i % 3], "surface_corrugated", 3});
    for (int w = 0; w < 3; ++w)
      if (rng.Random() < 0.6f)
        out.push_back({{1.4f, 0.9f, 0.1f},
                       {x - 3 + w * 3, f - 4 + h * 0.6f, z - 5.05f},
                       {1, 0.8f, 0.5f, 1},
                       nullptr,
                       1,
                       true});
  }
  const Vec4 boxes[] = {
      {0.75f, 0.25f, 0.15f, 1}, {0.15f, 0.4f, 0.6f, 1}, {0.85f, 0.6f, 0.15f, 1}, {0.25f, 0.5f, 0.3f, 1}};
  for (int i = 0; i < 8; ++i) {
    float x = 2 + (i % 4) * 6.5f, z = 26 + (i / 4) * 3;
    int high = 1 + static_cast<int>(rng.Random() * 2.99f);
    for (int k = 0; k < high; ++k)
      out.push_back(
          {{6, 2.6f, 2.4f}, {x, f - 4 + 1.3f + k * 2.6f, z}, boxes[(i + k) % 4], "surface_corrugated", 2.4f});
  }
  const Vec4 crane{0.85f, 0.55f, 0.15f, 1};
  for (float x : {12.0f, 28.0f}) {
    for (float dx : {-4.0f, 4.0f}) out.push_back({{0.8f, 18, 0.8f}, {x + dx, f + 5, 45}, crane});
    out.push_back({{1.2f, 1.2f, 30}, {x, f + 14, 40}, crane});
    out.push_back({{3, 2.5f, 3}, {x, f + 12, 45}, {0.8f, 0.8f, 0.75f, 1}});
  }
  out.push_back({{30, 6, 9}, {30, f - 3, 58}, {0.2f, 0.24f, 0.3f, 1}});
  out.push_back({{8, 6, 8}, {40, f + 3, 58}, {0.85f, 0.85f, 0.8f, 1}});
  out.push_back({{0.5f, 0.5f, 0.5f}, {40, f + 6.5f, 53.9f}, {1, 0.3f, 0.2f, 1}, nullptr, 1, true});
  return out;
}

TextureImage PaintHarbour() {
  constexpr int kW = 320, kH = 192;
  // Seen from where the screens' cameras stand, about a metre and a half over the floor; the picture is
  // what lands on the window's plane.
  const Vec3 eye{0.6f, 1.5f, -2.6f};
  const float plane = kBack + 0.19f;
  auto toPlane = [&](Vec3 q, float& x, float& y) {
    Vec3 d = q - eye;
    float t = (plane - eye.z) / d.z;
    x = eye.x + d.x * t;
    y = eye.y + d.y * t;
  };
  auto project = [&](Vec3 q) {
    if (q.z - eye.z < 0.5f) return Vec3(0, 0, -1);
    float x, y;
    toPlane(q, x, y);
    return Vec3((x - kWinLeft) / (kWinRight - kWinLeft) * kW, (kWinHigh - y) / (kWinHigh - kWinLow) * kH,
                q.z - eye.z);
  };
  // The sky: the glow at the horizon up to the night, a low sun to the right.
  const Vec3 top{0.2f, 0.22f, 0.4f}, mid{0.85f, 0.45f, 0.38f};
  TextureImage img = TextureLibrary::Paint(kW, kH, [&](float u, float v, float* c) {
    const float y = kWinHigh - v * (kWinHigh - kWinLow), x = kWinLeft + u * (kWinRight - kWinLeft);
    const float rise = (y - eye.y) / (plane - eye.z), across = (x - eye.x) / (plane - eye.z);
    Vec3 sky = rise < 0.08f ? glm::mix(MenuSet::kHorizon, mid, math::Clamp01(rise / 0.08f))
                            : glm::mix(mid, top, math::Clamp01((rise - 0.08f) / 0.25f));
    const float sun = std::hypot(across - 0.3f, rise - 0.02f);
    sky += Vec3(1, 0.75f, 0.45f) * (sun < 0.025f ? 1.0f : 0.5f * std::exp(-sun * 18));
    for (int k = 0; k < 3; ++k) c[k] = sky[k];
  });
  LightBaker baker;
  const std::vector<Block> blocks = HarbourBlocks();
  for (const Block& b : blocks)
    if (!b.glow) baker.AddBox(glm::translate(Mat4(1), b.pos), -b.size * 0.5f, b.size * 0.5f);
  LightBaker::Sky sky;
  sky.sunDirection = glm::normalize(Vec3(0.5f, -0.35f, 1));  // low, from behind the armoury
  sky.sunColor = {1.0f, 0.62f, 0.4f};
  sky.ambient = {0.36f, 0.36f, 0.5f};
  const Vec3 haze{0.72f, 0.5f, 0.42f};
  std::vector<MeshThumbnail::Item> items;
  for (const Block& b : blocks) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*meshes::TiledBox(b.size, 1e6f), glm::translate(Mat4(1), b.pos), b.colour);
    if (!b.glow) baker.Bake(*mesh, sky);
    // The haze of the distance, as the scenes' fog would give it.
    for (size_t i = 0; i < mesh->colors.size(); ++i) {
      float k = math::Clamp01((glm::length(mesh->positions[i] - eye) - 25) / 160) * 0.7f;
      mesh->colors[i] = Vec4(glm::mix(Vec3(mesh->colors[i]), haze, b.glow ? k * 0.3f : k), 1);
    }
    MeshThumbnail::Item item;
    item.mesh = mesh;
    if (b.surface) {
      item.texture = TextureLibrary::Get(b.surface);
      item.textureScale = Vec2(1 / b.tile);
    }
    items.push_back(std::move(item));
  }
  MeshThumbnail::Shading baked;
  baked.lit = false;
  MeshThumbnail::Draw(img, items, project, baked);
  return img;
}

void SetBuilder::WindowView() {
  if (!TextureLibrary::Has(MenuSet::kWindowView))
    TextureLibrary::Register(MenuSet::kWindowView, PaintHarbour);
  // One quad in the wall's thickness behind the frame, wound as the boxes' faces, facing into the room.
  const float f = floor_, z = kBack + 0.19f;
  auto m = std::make_shared<Mesh>();
  m->name = "WindowView";
  m->positions = {{kWinRight, f + kWinLow, z},
                  {kWinRight, f + kWinHigh, z},
                  {kWinLeft, f + kWinHigh, z},
                  {kWinLeft, f + kWinLow, z}};
  m->normals.assign(4, Vec3(0, 0, -1));
  m->uvs = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  m->indices = {0, 2, 1, 0, 3, 2};
  GameObject* g = GameObject::Create("WindowView", root_);
  auto* r = g->AddComponent<MeshRenderer>();
  r->mesh = m;
  r->material.unlit = true;
  r->material.texture = MenuSet::kWindowView;
}

// The merged and baked meshes of the set, by what they depend on: the bench's height and the scene's light.
// Every menu screen builds the same room; baking it takes most of a scene build, so it is done once per
// screen's placement and light and the meshes (never changed once baked) are shared after that.
struct BakeKey {
  float benchDrop;
  Vec3 sunDirection, sunColor, ambient;
  bool operator==(const BakeKey&) const = default;
};
struct BakedMesh {
  std::shared_ptr<Mesh> mesh;
  Material material;
  Vec3 position;
  std::string name;
};
std::vector<std::pair<BakeKey, std::vector<BakedMesh>>>& Baked() {
  static std::vector<std::pair<BakeKey, std::vector<BakedMesh>>> cache;
  return cache;
}
const ProcessState::Part kResetBaked{[] { Baked().clear(); }};

void MergeOrReuse(GameObject* root, float benchDrop) {
  BakeKey key{benchDrop, Vec3(0), Vec3(0), RenderSettings::ambientColor};
  if (Light* sun = FindObjectOfType<Light>(); sun && sun->enabled()) {
    key.sunDirection = sun->transform()->forward();
    key.sunColor = sun->color * sun->intensity;
  }
  auto& cache = Baked();
  auto it = std::find_if(cache.begin(), cache.end(), [&](const auto& e) { return e.first == key; });
  if (it == cache.end()) {
    SceneryMerge::Merge(root);
    Recentre(root->transform());
    std::vector<BakedMesh> merged;
    for (Transform* t : root->transform()->children())
      if (auto* r = t->gameObject()->GetComponent<MeshRenderer>(); r && r->enabled() && r->material.unlit)
        merged.push_back({r->mesh, r->material, t->localPosition, t->gameObject()->name});
    cache.emplace_back(key, std::move(merged));
    return;
  }
  // As the merge leaves them: the pieces keep their objects, glowing ones their own renderers.
  for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true))
    if (r->material.emission == Vec3(0) && !r->material.transparent) r->SetEnabled(false);
  for (const BakedMesh& m : it->second) {
    GameObject* g = GameObject::Create(m.name, root->transform());
    g->transform()->localPosition = m.position;
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = m.mesh;
    r->material = m.material;
  }
}

}  // namespace

GameObject* MenuSet::Build(const Placement& p) {
  RenderSettings::ambientColor = kAmbient;
  RenderSettings::skyTopColor = {0.2f, 0.22f, 0.4f};
  RenderSettings::skyHorizonColor = kHorizon;
  RenderSettings::fog = false;  // the harbour's haze is in its picture

  GameObject* root = GameObject::Create("MenuSet");
  root->transform()->localPosition = p.rest;
  root->transform()->localScale = Vec3(p.scale);
  SetBuilder b(root->transform(), -p.benchDrop);
  b.Room();
  b.Bench();
  b.Rack();
  b.Clutter();
  MergeOrReuse(root, p.benchDrop);
  b.WindowView();
  return root;
}

}  // namespace ls
