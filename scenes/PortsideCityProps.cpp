// Portside's city block, built in code.
#include "scenes/PortsideCityProps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "play/Xorshift.h"
#include "scenes/PortsideParts.h"
#include "scenes/SceneryMerge.h"

namespace ls {

namespace {

using P = PortsideParts;

const Vec4 kGlass(0.2f, 0.27f, 0.34f, 1);
const Vec4 kDark(0.16f, 0.16f, 0.17f, 1);
const Vec4 kTyre(0.08f, 0.08f, 0.09f, 1);
// A cell edge longer than any face: one cell a face.
constexpr float kWholeFace = 1000;

Vec4 Shade(Vec4 c, float k) { return Vec4(Vec3(c) * k, c.a); }

// What stands on a roof at `top` within half-extents `hx`, `hz`, each one picked by the generator.
void RoofClutter(Transform* t, float top, float hx, float hz, Xorshift& rng) {
  auto spot = [&](float margin) {
    return Vec3((rng.Random() * 2 - 1) * (hx - margin), top, (rng.Random() * 2 - 1) * (hz - margin));
  };
  // A water tank on legs, its cone roof flattened to a lid.
  Vec3 tank = spot(3);
  for (float x : {-0.9f, 0.9f})
    for (float z : {-0.9f, 0.9f})
      P::Box(t, "TankLeg", tank + Vec3(x, 1, z), Vec3(0.15f, 2, 0.15f), kDark, P::kPlain);
  P::Post(t, "WaterTank", tank + Vec3(0, 2, 0), 1.4f, 2.6f, {0.52f, 0.38f, 0.26f, 1}, 8);
  P::Post(t, "WaterTank", tank + Vec3(0, 4.6f, 0), 1.5f, 0.25f, kDark, 8);
  int units = 1 + static_cast<int>(rng.Random() * 2.99f);
  for (int u = 0; u < units; ++u) {
    Vec3 at = spot(1.5f);
    P::Box(t, "ACUnit", at + Vec3(0, 0.5f, 0), Vec3(1.6f, 1, 1.1f), {0.74f, 0.75f, 0.74f, 1}, P::kSteel);
    P::Drum(t, "ACFan", at + Vec3(0, 1.02f, 0), 0.4f, 0.05f, kDark, 6)->transform()->localRotation =
        math::Identity();
  }
  Vec3 chimney = spot(0.8f);
  P::Box(t, "Chimney", chimney + Vec3(0, 1.2f, 0), Vec3(0.8f, 2.4f, 0.8f), {0.5f, 0.3f, 0.24f, 1}, P::kBrick);
  Vec3 stair = spot(2.5f);
  P::Box(t, "StairHouse", stair + Vec3(0, 1.4f, 0), Vec3(3, 2.8f, 3.6f), {0.6f, 0.58f, 0.54f, 1},
         P::kConcrete);
  Vec3 mast = spot(1);
  P::Post(t, "Antenna", mast, 0.06f, 5, kDark, 4);
  P::Box(t, "Antenna", mast + Vec3(0, 4.2f, 0), Vec3(1.6f, 0.06f, 0.06f), kDark, P::kPlain);
}

}  // namespace

GameObject* PortsideCityProps::Building(Transform* parent, Vec3 position, Vec3 size, Vec4 walls, Vec4 accent,
                                        uint32_t seed, bool distant) {
  Xorshift rng(seed);
  GameObject* b = P::Root(parent, "Building", position, 0);
  Transform* t = b->transform();
  float hx = size.x * 0.5f, hz = size.z * 0.5f;
  // A distant block is lit alike across each face: one cell a face will do (its uvs still in metres,
  // so the windows keep their size).
  auto slab = [&](Vec3 s) { return meshes::TiledBox(s, distant ? kWholeFace : SceneryMerge::kBakeCell); };
  // The windows are in the walls' surface, a bay a floor high: no panes to draw over the brick.
  GameObject* body = P::Piece(t, "BuildingWalls", slab(size), Vec3(0, size.y * 0.5f, 0), walls, P::kFacade);
  body->AddComponent<BoxCollider>()->SetSize(size);
  // A ledge runs round at every floor.
  if (!distant)
    for (float y = 3.2f; y < size.y - 1; y += 3.2f)
      // A thin band needs no cells for the light.
      P::Piece(t, "Ledge", meshes::TiledBox(Vec3(size.x + 0.3f, 0.2f, size.z + 0.3f), kWholeFace),
               Vec3(0, y, 0), Shade(walls, 1.25f), P::kConcrete);
  P::Piece(t, "Parapet", slab(Vec3(size.x + 0.4f, 0.6f, size.z + 0.4f)), Vec3(0, size.y + 0.3f, 0),
           Shade(walls, 0.8f), P::kConcrete);
  if (distant) return b;
  // Shops at street level: a dark glazed front, an awning in the accent colour and a sign above it.
  P::Glazing(t, "ShopFront", {Vec3(0, 1.5f, -hz - 0.03f)}, Vec2(size.x - 2, 2.4f), Vec3(0, 0, -1),
             Shade(kGlass, 0.8f), false);
  GameObject* awning =
      P::Box(t, "Awning", Vec3(0, 3.05f, -hz - 0.8f), Vec3(size.x - 1.5f, 0.12f, 1.7f), accent, P::kPlain);
  awning->transform()->localRotation = math::Euler(-12, 0, 0);
  P::Box(t, "ShopSign", Vec3(0, 3.75f, -hz - 0.12f), Vec3(size.x * 0.5f, 0.8f, 0.2f), Shade(accent, 1.2f),
         P::kPlain);
  RoofClutter(t, size.y, hx, hz, rng);
  return b;
}

GameObject* PortsideCityProps::Hall(Transform* parent, Vec3 position, Vec3 size, Vec4 walls, Vec4 accent,
                                    uint32_t seed) {
  Xorshift rng(seed);
  GameObject* h = P::Root(parent, "Building", position, 0);
  Transform* t = h->transform();
  float hx = size.x * 0.5f, hz = size.z * 0.5f;
  GameObject* body = P::Box(t, "HallWalls", Vec3(0, size.y * 0.5f, 0), size, walls, P::kBrick);
  body->AddComponent<BoxCollider>()->SetSize(size);
  P::Box(t, "Roof", Vec3(0, size.y + 0.05f, 0), Vec3(size.x + 0.3f, 0.1f, size.z + 0.3f),
         {0.36f, 0.35f, 0.34f, 1}, P::kTarmac);
  P::Box(t, "Parapet", Vec3(0, size.y + 0.3f, -hz), Vec3(size.x + 0.3f, 0.5f, 0.3f), Shade(walls, 0.85f),
         P::kConcrete);
  for (float s : {-1.0f, 1.0f})
    P::Box(t, "Parapet", Vec3(s * hx, size.y + 0.3f, 0), Vec3(0.3f, 0.5f, size.z), Shade(walls, 0.85f),
           P::kConcrete);
  // Skylights and vents on the half towards the player: the lines to the street cross the far half low.
  std::vector<Vec3> lights;
  for (float x = -hx + 2.5f; x < hx - 2; x += 3.5f) lights.push_back(Vec3(x, size.y + 0.25f, -hz + 4));
  P::Panes(t, "Skylight", lights, Vec3(2, 0.3f, 2.6f), {0.42f, 0.52f, 0.6f, 1}, false);
  for (int v = 0; v < 2; ++v)
    P::Box(t, "Vent", Vec3((rng.Random() * 2 - 1) * (hx - 2), size.y + 0.35f, -hz + 1.5f),
           Vec3(0.9f, 0.5f, 0.9f), {0.6f, 0.62f, 0.63f, 1}, P::kSteel);
  // The shop's awning on the street side, below the parapet.
  P::Box(t, "Awning", Vec3(0, size.y - 0.6f, hz + 0.7f), Vec3(size.x - 2, 0.1f, 1.4f), accent, P::kPlain);
  return h;
}

void PortsideCityProps::Street(Transform* parent, float z, float width, float fromX, float toX) {
  float len = toX - fromX, mid = (fromX + toX) * 0.5f, hw = width * 0.5f;
  Vec4 white(0.9f, 0.9f, 0.86f, 1);
  P::Box(parent, "Street", Vec3(mid, 0.02f, z), Vec3(len, 0.04f, width), {0.2f, 0.2f, 0.22f, 1}, P::kTarmac);
  for (float x = fromX + 2; x < toX; x += 7)
    P::Box(parent, "Marking", Vec3(x, 0.045f, z), Vec3(3.2f, 0.01f, 0.18f), white, P::kTarmac);
  for (float s : {-1.0f, 1.0f}) {
    P::Box(parent, "Marking", Vec3(mid, 0.045f, z + s * (hw - 0.4f)), Vec3(len, 0.01f, 0.14f), white,
           P::kTarmac);
    // Pavements low enough to stand on without a step; the kerb a darker line along them.
    P::Box(parent, "Pavement", Vec3(mid, 0.05f, z + s * (hw + 1.2f)), Vec3(len, 0.1f, 2.4f),
           {0.6f, 0.58f, 0.55f, 1}, P::kConcrete);
    P::Box(parent, "Kerb", Vec3(mid, 0.07f, z + s * (hw + 0.08f)), Vec3(len, 0.14f, 0.16f),
           {0.7f, 0.69f, 0.66f, 1}, P::kConcrete);
  }
  // A zebra crossing where the side street meets it.
  for (float k = -hw + 0.8f; k < hw - 0.5f; k += 1.2f)
    P::Box(parent, "Marking", Vec3(mid + 12, 0.045f, z + k), Vec3(3.5f, 0.01f, 0.6f), white, P::kTarmac);
}

GameObject* PortsideCityProps::Car(Transform* parent, Vec3 position, float yaw, Vec4 paint) {
  GameObject* c = P::Root(parent, "Car", position, yaw);
  Transform* t = c->transform();
  // Along x: a low body, a cabin set back with its glass, four wheels.
  P::Box(t, "CarBody", Vec3(0, 0.62f, 0), Vec3(4.2f, 0.7f, 1.8f), paint, P::kSteel);
  P::Box(t, "CarCabin", Vec3(-0.3f, 1.22f, 0), Vec3(2.2f, 0.55f, 1.6f), Shade(paint, 0.9f), P::kSteel);
  P::Panes(t, "CarGlass", {Vec3(-0.3f, 1.22f, -0.81f), Vec3(-0.3f, 1.22f, 0.81f)}, Vec3(1.9f, 0.42f, 0.04f),
           kGlass, false);
  P::Box(t, "CarGlass", Vec3(0.82f, 1.2f, 0), Vec3(0.04f, 0.42f, 1.5f), kGlass, P::kPlain);
  for (float x : {-1.35f, 1.35f})
    for (float z : {-0.8f, 0.8f})
      P::Drum(t, "Wheel", Vec3(x, 0.34f, z), 0.34f, 0.24f, kTyre, 6)->transform()->localRotation =
          math::Euler(90, 0, 0);
  auto* box = c->AddComponent<BoxCollider>();
  box->SetSize(Vec3(4.2f, 1.5f, 1.8f));
  box->SetCenter(Vec3(0, 0.75f, 0));
  return c;
}

}  // namespace ls
