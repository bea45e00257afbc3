// Portside's harbour props, built in code.
#include "scenes/PortsideProps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BakedLamp.h"
#include "platform/render/Mesh.h"
#include "play/Xorshift.h"
#include "scenes/PortsideParts.h"

namespace ls {

namespace {

using P = PortsideParts;

void SolidBox(GameObject* g, Vec3 centre, Vec3 size) {
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
}

Vec4 Shade(Vec4 c, float k) { return Vec4(Vec3(c) * k, c.a); }

// A light baked into what is near it at the scene's build.
void Lamp(Transform* parent, const char* name, Vec3 at, Vec3 color, float range) {
  GameObject* glow = GameObject::Create(name, parent);
  glow->transform()->localPosition = at;
  auto* lamp = glow->AddComponent<BakedLamp>();
  lamp->color = color;
  lamp->range = range;
}

const Vec4 kDark(0.12f, 0.12f, 0.13f, 1);
const Vec4 kTyre(0.08f, 0.08f, 0.09f, 1);
const Vec4 kGlassDay(0.22f, 0.3f, 0.38f, 1);
const Vec4 kGlassLit(1, 0.8f, 0.5f, 1);
const Vec4 kWarn(1, 0.15f, 0.1f, 1);

}  // namespace

Vec4 PortsideProps::LineColor(uint32_t n, float wear) {
  // The lines' colours: rust red, deep blue, green, ochre, teal, white and grey.
  static const Vec4 kLines[] = {{0.66f, 0.2f, 0.14f, 1},  {0.14f, 0.3f, 0.58f, 1}, {0.18f, 0.46f, 0.28f, 1},
                                {0.82f, 0.58f, 0.14f, 1}, {0.12f, 0.5f, 0.52f, 1}, {0.82f, 0.82f, 0.78f, 1},
                                {0.46f, 0.47f, 0.5f, 1}};
  return Shade(kLines[n % std::size(kLines)], 0.88f + 0.2f * wear);
}

GameObject* PortsideProps::Container(Transform* parent, Vec3 position, Vec3 size, float yaw, Vec4 paint,
                                     bool solid, bool detailed) {
  GameObject* c = P::Root(parent, "Container", position, yaw);
  Transform* t = c->transform();
  float hy = size.y * 0.5f, hx = size.x * 0.5f;
  if (!detailed) {
    // Seen from afar (on a deck, on a trailer) the ribbed box alone reads as a container, lit alike
    // across each face.
    P::Piece(t, "Sides", meshes::TiledBox(size, 1000), Vec3(0, hy, 0), paint, P::kRibs);
  } else {
    P::Box(t, "Sides", Vec3(0, hy, 0), size - Vec3(0.2f, 0.04f, 0.04f), paint, P::kRibs);
    // The frames at both ends stand proud of the ribbed sides, as the corner posts do.
    Vec4 frame = Shade(paint, 0.72f);
    for (float end : {-1.0f, 1.0f})
      P::Box(t, "EndFrame", Vec3(end * (hx - 0.1f), hy, 0), Vec3(0.2f, size.y, size.z), frame, P::kSteel);
    // The locking bars on the doors at +x.
    for (float z : {-0.35f, 0.35f})
      P::Box(t, "LockBar", Vec3(hx + 0.04f, hy, z * size.z * 0.5f), Vec3(0.06f, size.y * 0.86f, 0.06f),
             Shade(paint, 0.55f), P::kPlain);
  }
  if (solid) SolidBox(c, Vec3(0, hy, 0), size);
  return c;
}

GameObject* PortsideProps::GantryCrane(Transform* parent, Vec3 position, Vec4 paint, bool night) {
  GameObject* crane = P::Root(parent, "GantryCrane", position, 0);
  Transform* t = crane->transform();
  const float hx = 4.5f, hz = 2, top = 18, boomY = 21, back = -16, reach = 40;
  Vec4 dark = Shade(paint, 0.7f);
  // Four legs on bogies, the portal beams across their tops and a cross of braces in each side.
  for (float x : {-hx, hx}) {
    for (float z : {-hz, hz}) {
      GameObject* leg =
          P::Box(t, "CraneLeg", Vec3(x, top * 0.5f, z), Vec3(0.9f, top, 0.9f), paint, P::kSteel);
      leg->AddComponent<BoxCollider>()->SetSize(Vec3(0.9f, top, 0.9f));
      P::Box(t, "Bogie", Vec3(x, 0.45f, z), Vec3(1.3f, 0.9f, 2.2f), kDark, P::kSteel);
    }
    P::Box(t, "Sill", Vec3(x, 1.1f, 0), Vec3(0.7f, 0.5f, hz * 2), dark, P::kSteel);
    P::Strut(t, "Brace", Vec3(x, 2, -hz), Vec3(x, top - 1, hz), 0.35f, dark);
    P::Strut(t, "Brace", Vec3(x, 2, hz), Vec3(x, top - 1, -hz), 0.35f, dark);
  }
  for (float z : {-hz, hz})
    P::Box(t, "Portal", Vec3(0, top, z), Vec3(hx * 2 + 0.9f, 1.2f, 0.9f), paint, P::kSteel);
  // The boom: a deep girder with a truss chord above it, from the back reach out over the ship.
  float mid = (back + reach) * 0.5f, len = reach - back;
  P::Box(t, "Boom", Vec3(0, boomY, mid), Vec3(2.4f, 1.8f, len), paint, P::kSteel);
  P::Box(t, "Chord", Vec3(0, boomY + 3, mid + 4), Vec3(0.5f, 0.4f, len - 8), paint, P::kSteel);
  for (float z = back + 4; z < reach - 4; z += 6) {
    P::Strut(t, "Lattice", Vec3(0, boomY + 0.9f, z), Vec3(0, boomY + 3, z + 3), 0.22f, dark);
    P::Strut(t, "Lattice", Vec3(0, boomY + 3, z + 3), Vec3(0, boomY + 0.9f, z + 6), 0.22f, dark);
  }
  // The A-frame over the portal and its stays to both ends of the boom.
  Vec3 apex(0, top + 13, 0);
  for (float x : {-hx, hx}) {
    P::Strut(t, "AFrame", Vec3(x, top + 0.6f, -hz), apex + Vec3(x * 0.25f, 0, 0), 0.5f, paint);
    P::Strut(t, "AFrame", Vec3(x, top + 0.6f, hz), apex + Vec3(x * 0.25f, 0, 0), 0.5f, paint);
  }
  P::Box(t, "Apex", apex, Vec3(hx * 0.6f, 0.6f, 0.6f), paint, P::kSteel);
  P::Strut(t, "Stay", apex, Vec3(0, boomY + 3.2f, reach - 2), 0.18f, kDark);
  P::Strut(t, "Stay", apex, Vec3(0, boomY + 1, reach * 0.5f), 0.18f, kDark);
  P::Strut(t, "Stay", apex, Vec3(0, boomY + 1, back + 1), 0.18f, kDark);
  // The machinery house at the back, the cabin under the boom and the trolley with its spreader.
  P::Box(t, "MachineHouse", Vec3(0, boomY + 2.4f, back + 3.5f), Vec3(4.2f, 3, 6), {0.86f, 0.86f, 0.82f, 1},
         P::kSteel);
  P::Box(t, "CraneCabin", Vec3(1.6f, boomY - 2.2f, 12), Vec3(2.4f, 2.4f, 2.8f), {0.88f, 0.88f, 0.84f, 1},
         P::kSteel);
  P::Glazing(t, "CabinGlass", {Vec3(1.6f, boomY - 2.1f, 13.42f)}, Vec2(2.1f, 1.1f), Vec3(0, 0, 1),
             night ? kGlassLit : kGlassDay, night);
  P::Box(t, "Trolley", Vec3(0, boomY - 1.3f, 26), Vec3(3, 0.9f, 3), kDark, P::kSteel);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      P::Strut(t, "Cable", Vec3(x, boomY - 1.6f, 26 + z), Vec3(x * 1.2f, 13.4f, 26 + z * 0.9f), 0.06f, kDark);
  P::Box(t, "Spreader", Vec3(0, 13.1f, 26), Vec3(2.6f, 0.5f, 6.4f), {0.9f, 0.7f, 0.1f, 1}, P::kSteel);
  // At night floodlights under the portal light the quay below, and warning lights burn red at the
  // tip and on the apex.
  if (night) {
    P::Panes(t, "Floodlight",
             {Vec3(-hx * 0.5f, top - 0.75f, -hz - 0.5f), Vec3(hx * 0.5f, top - 0.75f, -hz - 0.5f)},
             Vec3(0.8f, 0.3f, 0.5f), kGlassLit, true);
    Lamp(t, "Floodlight", Vec3(0, top - 1.5f, -hz - 1), {2.6f, 2.3f, 1.8f}, 34);
  }
  if (night)
    P::Panes(t, "WarningLight", {apex + Vec3(0, 0.5f, 0), Vec3(0, boomY + 1.2f, reach - 0.4f)}, Vec3(0.4f),
             kWarn, true);
  return crane;
}

GameObject* PortsideProps::Ship(Transform* parent, Vec3 position, float length, Vec4 hull, bool night,
                                uint32_t seed) {
  Xorshift rng(seed);
  GameObject* ship = P::Root(parent, "Ship", position, 0);
  Transform* t = ship->transform();
  const float beam = 14, hh = 7, deck = hh - 1;
  float hl = length * 0.5f;
  // The hull: parallel sides, a pointed bow to +x and a squared stern, standing in the water from
  // a metre below the surface; a red band at the waterline and a white line along the deck edge.
  std::vector<Vec2> outline = {{-hl, -beam * 0.5f},       {hl - 12, -beam * 0.5f}, {hl, 0},
                               {hl - 12, beam * 0.5f},    {-hl, beam * 0.5f},      {-hl - 1.5f, beam * 0.3f},
                               {-hl - 1.5f, -beam * 0.3f}};
  P::Piece(t, "ShipHull", P::Prism(outline, hh - 1.6f), Vec3(0, -1 + 1.6f, 0), hull, P::kSteel);
  std::vector<Vec2> band;
  for (Vec2 p : outline) band.push_back(p * Vec2(1.004f, 1.01f));
  P::Piece(t, "ShipBoot", P::Prism(band, 2.2f), Vec3(0, -1, 0), {0.62f, 0.14f, 0.1f, 1}, P::kSteel);
  std::vector<Vec2> rail;
  for (Vec2 p : outline) rail.push_back(p * Vec2(1.002f, 1.005f));
  P::Piece(t, "ShipRail", P::Prism(rail, 0.35f), Vec3(0, hh - 0.3f, 0), {0.86f, 0.86f, 0.84f, 1}, P::kSteel);
  SolidBox(ship, Vec3(0, (hh - 1) * 0.5f, 0), Vec3(length, hh + 1, beam));

  // The superstructure aft: a white block of decks with windows all round, the bridge wide on top.
  float sx = -hl + 9;
  Vec4 white(0.9f, 0.9f, 0.88f, 1);
  GameObject* house = P::Box(t, "ShipBridge", Vec3(sx, deck + 4.5f, 0), Vec3(9, 9, 11), white, P::kSteel);
  house->AddComponent<BoxCollider>()->SetSize(Vec3(9, 9, 11));
  P::Box(t, "ShipBridge", Vec3(sx + 0.5f, deck + 10, 0), Vec3(6, 2, beam + 1), white, P::kSteel);
  // Windows on the front and on the side towards the quay: three decks, then the bridge.
  for (Vec3 facing : {Vec3(1, 0, 0), Vec3(0, 0, -1)}) {
    std::vector<Vec3> windows, lit;
    for (int floor = 0; floor < 4; ++floor) {
      bool bridge = floor == 3;
      float y = bridge ? deck + 10.2f : deck + 1.6f + floor * 2.2f;
      if (facing.x > 0) {
        for (float z = -4; z <= 4.01f; z += 1.6f)
          (night && rng.Random() < 0.55f ? lit : windows)
              .push_back(Vec3(sx + (bridge ? 3.53f : 4.53f), y, z));
      } else {
        float hz = bridge ? (beam + 1) * 0.5f : 5.5f;
        for (float x = -3.4f; x <= 3.41f; x += 1.7f)
          if (!bridge || x > -2.5f)
            (night && rng.Random() < 0.55f ? lit : windows)
                .push_back(Vec3(sx + x + (bridge ? 0.5f : 0), y, -hz - 0.03f));
      }
    }
    P::Glazing(t, "ShipWindows", windows, Vec2(1.1f, 0.8f), facing, kGlassDay, false);
    if (!lit.empty()) P::Glazing(t, "ShipLitWindows", lit, Vec2(1.1f, 0.8f), facing, kGlassLit, true);
  }
  // The funnel behind the bridge, in the line's colours, and a mast with its lamps forward.
  P::Post(t, "ShipFunnel", Vec3(sx - 3, deck + 9, 0), 1.5f, 4.5f, {0.78f, 0.2f, 0.12f, 1}, 8);
  P::Post(t, "ShipFunnel", Vec3(sx - 3, deck + 13.5f, 0), 1.52f, 0.8f, kDark, 8);
  P::Post(t, "ShipMast", Vec3(sx + 0.5f, deck + 11, 0), 0.15f, 6, kDark, 6);
  P::Box(t, "ShipMast", Vec3(sx + 0.5f, deck + 15.5f, 0), Vec3(0.2f, 0.2f, 4), kDark, P::kPlain);
  P::Post(t, "ShipMast", Vec3(hl - 10, deck, 0), 0.18f, 9, kDark, 6);
  // Containers on deck, in bays two or three high, and hatch covers where there are none.
  for (float x = sx + 7; x < hl - 14; x += 6.4f) {
    int tiers = 1 + static_cast<int>(rng.Random() * 2.99f);
    for (float z : {-4.9f, -2.45f, 0.0f, 2.45f, 4.9f}) {
      // A stack is one line's boxes: from the quay it reads as one block of colour.
      int here = std::max(0, tiers - (rng.Random() < 0.25f ? 1 : 0));
      if (here > 0)
        Container(t, Vec3(x, deck + 0.3f, z), Vec3(6.1f, 2.6f * here, 2.44f), 0,
                  LineColor(static_cast<uint32_t>(rng.Random() * 7), rng.Random()), false, false);
    }
    P::Piece(t, "HatchCover", meshes::Box(Vec3(6.2f, 0.3f, beam - 2)), Vec3(x, deck + 0.15f, 0),
             Shade(hull, 1.2f), P::kSteel);
  }
  if (night)
    P::Panes(t, "ShipLamp", {Vec3(hl - 10, deck + 9.2f, 0), Vec3(sx + 0.5f, deck + 17, 0)}, Vec3(0.35f),
             kGlassLit, true);
  return ship;
}

GameObject* PortsideProps::Warehouse(Transform* parent, Vec3 position, Vec3 size, float yaw, Vec4 walls,
                                     Vec4 sign, bool night, uint32_t seed) {
  Xorshift rng(seed);
  GameObject* w = P::Root(parent, "Warehouse", position, yaw);
  Transform* t = w->transform();
  float hx = size.x * 0.5f, hz = size.z * 0.5f;
  P::Box(t, "WarehouseWalls", Vec3(0, size.y * 0.5f, 0), size, walls, P::kRibs);
  SolidBox(w, Vec3(0, size.y * 0.5f, 0), size);
  // A low concrete plinth, the pitched roof with its eaves and a ridge vent.
  P::Box(t, "Plinth", Vec3(0, 0.5f, 0), size + Vec3(0.2f, -size.y + 1, 0.2f), {0.6f, 0.58f, 0.55f, 1},
         P::kConcrete);
  float rise = size.z * 0.18f;
  Vec4 roof(0.32f, 0.35f, 0.38f, 1);
  P::Piece(t, "WarehouseRoof", P::Gable(size.x + 0.8f, size.z + 1, rise), Vec3(0, size.y, 0), roof, P::kRibs);
  P::Box(t, "RidgeVent", Vec3(0, size.y + rise + 0.2f, 0), Vec3(size.x * 0.7f, 0.5f, 1.2f), Shade(roof, 0.8f),
         P::kSteel);
  // Roller doors in frames along the front, the sign band above them, a strip of windows higher up.
  int doors = std::max(1, static_cast<int>(size.x / 11));
  float doorW = 5, doorH = std::min(5.5f, size.y - 2.5f);
  std::vector<Vec3> windows, lit;
  for (int d = 0; d < doors; ++d) {
    float x = -hx + size.x * (d + 0.5f) / doors;
    P::Box(t, "RollerDoor", Vec3(x, doorH * 0.5f, -hz - 0.06f), Vec3(doorW, doorH, 0.12f),
           rng.Random() < 0.3f ? Vec4(0.7f, 0.52f, 0.16f, 1) : Vec4(0.66f, 0.68f, 0.7f, 1), P::kRibs, 90);
    P::Box(t, "DoorFrame", Vec3(x, doorH + 0.2f, -hz - 0.1f), Vec3(doorW + 0.6f, 0.4f, 0.2f), kDark,
           P::kSteel);
    for (float s : {-1.0f, 1.0f})
      P::Box(t, "DoorFrame", Vec3(x + s * (doorW * 0.5f + 0.15f), doorH * 0.5f, -hz - 0.1f),
             Vec3(0.3f, doorH, 0.2f), kDark, P::kSteel);
  }
  for (float x = -hx + 1.5f; x < hx - 1; x += 2.2f)
    (night && rng.Random() < 0.45f ? lit : windows).push_back(Vec3(x, size.y - 1.1f, -hz - 0.04f));
  P::Glazing(t, "WarehouseWindows", windows, Vec2(1.6f, 0.9f), Vec3(0, 0, -1), kGlassDay, false);
  if (!lit.empty())
    P::Glazing(t, "WarehouseLitWindows", lit, Vec2(1.6f, 0.9f), Vec3(0, 0, -1), kGlassLit, true);
  P::Box(t, "SignBand", Vec3(0, doorH + 1.1f, -hz - 0.08f), Vec3(size.x * 0.6f, 1, 0.12f), sign, P::kPlain);
  P::Box(t, "SignStripe", Vec3(0, doorH + 1.1f, -hz - 0.15f), Vec3(size.x * 0.45f, 0.3f, 0.04f),
         {0.95f, 0.93f, 0.86f, 1}, P::kPlain);
  for (float x : {-hx - 0.12f, hx + 0.12f})
    P::Box(t, "Downpipe", Vec3(x, size.y * 0.5f, -hz + 0.3f), Vec3(0.18f, size.y, 0.18f), Shade(walls, 0.6f),
           P::kPlain);
  if (night)
    for (int d = 0; d < doors; ++d) {
      // A lamp over every door.
      float x = -hx + size.x * (d + 0.5f) / doors;
      Vec3 at(x, doorH + 0.5f, -hz - 0.35f);
      P::Panes(t, "DoorLamp", {at}, Vec3(0.6f, 0.2f, 0.4f), kGlassLit, true);
      Lamp(t, "DoorLight", at - Vec3(0, 0.3f, 0), {1.4f, 1.05f, 0.6f}, 9);
    }
  return w;
}

void PortsideProps::QuayEdge(Transform* parent, float z, float fromX, float toX, bool night) {
  GameObject* q = P::Root(parent, "QuayEdge", Vec3((fromX + toX) * 0.5f, 0, z), 0);
  Transform* t = q->transform();
  float len = toX - fromX;
  // The coping stands a little proud; the wall goes down to the water below it.
  GameObject* coping =
      P::Box(t, "QuayEdge", Vec3(0, 0.15f, 0), Vec3(len, 0.3f, 1.6f), {0.62f, 0.6f, 0.56f, 1}, P::kConcrete);
  coping->AddComponent<BoxCollider>()->SetSize(Vec3(len, 0.3f, 1.6f));
  P::Box(t, "QuayWall", Vec3(0, -2, 0.9f), Vec3(len, 4, 0.2f), {0.44f, 0.43f, 0.4f, 1}, P::kConcrete);
  P::Box(t, "EdgeLine", Vec3(0, 0.02f, -1.3f), Vec3(len, 0.04f, 0.3f), {0.92f, 0.74f, 0.12f, 1}, P::kTarmac);
  for (float x = -len * 0.5f + 5; x < len * 0.5f; x += 10) {
    P::Post(t, "Bollard", Vec3(x, 0.3f, -0.2f), 0.24f, 0.6f, {0.14f, 0.14f, 0.16f, 1}, 6, true);
    P::Box(t, "Bollard", Vec3(x, 0.92f, -0.2f), Vec3(0.62f, 0.1f, 0.62f), {0.14f, 0.14f, 0.16f, 1},
           P::kPlain);
    // Tyre fenders hang on the face between the bollards, a ladder every third bay.
    P::Drum(t, "Fender", Vec3(x + 5, -0.6f, 1.15f), 0.55f, 0.35f, kTyre, 6)->transform()->localRotation =
        math::Euler(0, 90, 90);
    if (static_cast<int>((x + len) / 10) % 3 == 0)
      for (float s : {-0.25f, 0.25f})
        P::Box(t, "Ladder", Vec3(x + 2.5f + s, -1.6f, 1.05f), Vec3(0.06f, 3.6f, 0.06f),
               {0.72f, 0.72f, 0.7f, 1}, P::kPlain);
  }
  (void)night;
}

GameObject* PortsideProps::QuayLamp(Transform* parent, Vec3 position, float height, bool lit) {
  GameObject* post = P::Root(parent, "LampPost", position, 0);
  Transform* t = post->transform();
  // Thin and without a collider: it never hides an enemy or stops a round.
  Vec4 grey(0.3f, 0.31f, 0.33f, 1);
  P::Post(t, "Pole", Vec3(0), 0.14f, height, grey, 6);
  P::Box(t, "Footing", Vec3(0, 0.25f, 0), Vec3(0.6f, 0.5f, 0.6f), {0.55f, 0.54f, 0.5f, 1}, P::kConcrete);
  P::Box(t, "Arm", Vec3(0, height, 0), Vec3(2.2f, 0.12f, 0.12f), grey, P::kPlain);
  std::vector<Vec3> heads = {Vec3(-1.05f, height - 0.12f, 0), Vec3(1.05f, height - 0.12f, 0)};
  P::Panes(t, "LampHead", heads, Vec3(0.55f, 0.2f, 0.4f), lit ? kGlassLit : grey, lit);
  if (!lit) return post;
  for (Vec3 h : heads) Lamp(t, "Light", h - Vec3(0, 0.5f, 0), {1.7f, 1.25f, 0.7f}, 16);
  return post;
}

GameObject* PortsideProps::Forklift(Transform* parent, Vec3 position, float yaw, Vec4 paint) {
  GameObject* f = P::Root(parent, "ForkliftTruck", position, yaw);
  Transform* t = f->transform();
  P::Box(t, "Body", Vec3(0, 0.8f, 0), Vec3(1.2f, 0.9f, 2.2f), paint, P::kSteel);
  P::Box(t, "Counterweight", Vec3(0, 0.9f, -1.15f), Vec3(1.2f, 1.1f, 0.5f), kDark, P::kSteel);
  P::Box(t, "Seat", Vec3(0, 1.45f, -0.3f), Vec3(0.5f, 0.4f, 0.5f), kDark, P::kPlain);
  for (float x : {-0.55f, 0.55f}) {
    for (float z : {-0.8f, 0.75f}) P::Drum(t, "Wheel", Vec3(x, 0.33f, z), 0.33f, 0.28f, kTyre, 6);
    P::Box(t, "Mast", Vec3(x * 0.7f, 1.6f, 1.25f), Vec3(0.12f, 3.2f, 0.14f), kDark, P::kPlain);
    P::Box(t, "Fork", Vec3(x * 0.5f, 0.1f, 1.85f), Vec3(0.12f, 0.06f, 1.1f), kDark, P::kPlain);
    for (float z : {-0.75f, 0.45f})
      P::Box(t, "Guard", Vec3(x, 1.9f, z), Vec3(0.07f, 1.4f, 0.07f), kDark, P::kPlain);
  }
  P::Box(t, "Guard", Vec3(0, 2.62f, -0.15f), Vec3(1.2f, 0.06f, 1.35f), kDark, P::kPlain);
  SolidBox(f, Vec3(0, 1.3f, 0.3f), Vec3(1.3f, 2.6f, 3.2f));
  return f;
}

GameObject* PortsideProps::Truck(Transform* parent, Vec3 position, float yaw, Vec4 cab, bool load,
                                 Vec4 cargo) {
  GameObject* tr = P::Root(parent, "Truck", position, yaw);
  Transform* t = tr->transform();
  // The cab faces +z; the trailer trails behind it.
  P::Box(t, "Cab", Vec3(0, 1.9f, 0.6f), Vec3(2.4f, 2.2f, 2.2f), cab, P::kSteel);
  P::Glazing(t, "Windscreen", {Vec3(0, 2.3f, 1.72f)}, Vec2(2.1f, 0.9f), Vec3(0, 0, 1), kGlassDay, false);
  P::Box(t, "Bumper", Vec3(0, 0.7f, 1.75f), Vec3(2.5f, 0.4f, 0.15f), kDark, P::kPlain);
  P::Box(t, "Chassis", Vec3(0, 0.75f, -5), Vec3(2.2f, 0.3f, 13), kDark, P::kSteel);
  P::Box(t, "Trailer", Vec3(0, 1.1f, -6.2f), Vec3(2.5f, 0.25f, 12.4f), {0.3f, 0.31f, 0.33f, 1}, P::kSteel);
  for (float x : {-1.05f, 1.05f})
    for (float z : {0.6f, -1.6f, -9.5f, -10.9f}) P::Drum(t, "Wheel", Vec3(x, 0.5f, z), 0.5f, 0.4f, kTyre, 6);
  if (load) Container(t, Vec3(0, 1.22f, -6.2f), Vec3(12.2f, 2.6f, 2.44f), 90, cargo, false, false);
  SolidBox(tr, Vec3(0, 1.6f, -4.5f), Vec3(2.5f, 3.2f, 14.5f));
  return tr;
}

GameObject* PortsideProps::Pallet(Transform* parent, Vec3 position, float yaw, int load) {
  GameObject* p = P::Root(parent, "Crate", position, yaw);
  Transform* t = p->transform();
  Vec4 wood(0.62f, 0.48f, 0.3f, 1);
  P::Box(t, "Pallet", Vec3(0, 0.07f, 0), Vec3(1.2f, 0.14f, 1.0f), wood, P::kWood);
  // Crates or sacks, each layer a little off square.
  for (int l = 0; l < load; ++l) {
    float y = 0.14f + l * 0.55f + 0.275f;
    if (l % 2 == 0) {
      P::Box(t, "Crate", Vec3(0, y, 0), Vec3(1.1f, 0.55f, 0.9f), Shade(wood, 0.85f), P::kWood, l * 4.0f);
    } else {
      for (float x : {-0.28f, 0.28f})
        P::Box(t, "Sack", Vec3(x, y - 0.05f, 0), Vec3(0.5f, 0.45f, 0.85f), {0.74f, 0.68f, 0.52f, 1},
               P::kPlain);
    }
  }
  SolidBox(p, Vec3(0, (0.14f + load * 0.55f) * 0.5f, 0), Vec3(1.2f, 0.14f + load * 0.55f, 1));
  return p;
}

void PortsideProps::Fence(Transform* parent, Vec3 from, Vec3 to, float height) {
  Vec3 along = to - from;
  float len = glm::length(along);
  float yaw = std::atan2(along.x, along.z) * math::Rad2Deg;
  GameObject* f = P::Root(parent, "Fence", from, yaw);
  Transform* t = f->transform();
  Vec4 steel(0.5f, 0.53f, 0.55f, 1);
  int posts = std::max(1, static_cast<int>(len / 4));
  for (int i = 0; i <= posts; ++i)
    P::Box(t, "FencePost", Vec3(0, height * 0.5f, len * i / posts), Vec3(0.08f, height, 0.08f), steel,
           P::kPlain);
  for (float y : {0.35f, height * 0.55f, height - 0.05f})
    P::Box(t, "FenceRail", Vec3(0, y, len * 0.5f), Vec3(0.05f, 0.05f, len), steel, P::kPlain);
  SolidBox(f, Vec3(0, height * 0.5f, len * 0.5f), Vec3(0.1f, height, len));
}

GameObject* PortsideProps::Marking(Transform* parent, Vec3 position, Vec2 size, Vec4 paint, float yaw) {
  return P::Box(parent, "Marking", position + Vec3(0, 0.015f, 0), Vec3(size.x, 0.03f, size.y), paint,
                P::kTarmac, yaw);
}

}  // namespace ls
