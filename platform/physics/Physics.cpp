// Layer names and the collision matrix (one set for the process, like the project's settings),
// and the queries, which go to the world of the running engine.
#include "platform/physics/Physics.h"

#include <array>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/physics/PhysicsWorld.h"

namespace ls {
namespace {

// Keeps the layer names, the ignore matrix and gravity in one static table, and checks arguments
// before passing queries to the current PhysicsWorld. Changes to the matrix also flag the world,
// while gravity is only stored and gets picked up when the world next syncs. With no world the
// setters still fill the table and the queries find nothing.
struct LayerTable {
  std::array<std::string, Physics::kLayerCount> names;
  std::array<uint32_t, Physics::kLayerCount> ignored{};  // bit j of row i: layers i and j do not meet
  Vec3 gravity{0, -9.81f, 0};
  LayerTable() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
};

LayerTable& Table() {
  static LayerTable t;
  return t;
}

// Assigns a whole new table, so layer names and gravity go back to their defaults along with the
// matrix.
const ProcessState::Part kResetLayers{[] { Table() = LayerTable{}; }};

bool ValidLayer(int l) { return l >= 0 && l < Physics::kLayerCount; }

bool ValidRay(Vec3 origin, Vec3 direction) {
  // The world normalizes the direction, which would divide by zero for a vector without length.
  if (!math::IsFinite(origin) || !math::IsFinite(direction) || glm::length(direction) < 1e-12f) {
    Log::Warning("physics: refused a ray without a finite origin and direction");
    return false;
  }
  return true;
}

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, uint32_t layerMask,
                      bool queryTriggers) {
  // Infinity is a valid distance and is capped by the world; only NaN is turned away here.
  if (!ValidRay(origin, direction) || std::isnan(maxDistance)) return false;
  auto w = PhysicsWorld::Current();
  return w && w->Raycast(origin, direction, maxDistance, layerMask, queryTriggers, hit);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                         uint32_t layerMask, bool queryTriggers) {
  if (!ValidRay(origin, direction) || std::isnan(maxDistance)) return false;
  auto w = PhysicsWorld::Current();
  return w && w->SphereCast(origin, radius, direction, maxDistance, layerMask, queryTriggers, hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Log::Warning("physics: refused a layer outside 0..31");
    return;
  }
  auto& t = Table();
  // Both rows are written so the matrix stays symmetric and a lookup works in either order. For
  // layers 8 and 9, row 8 gets bit 9 and row 9 gets bit 8.
  uint32_t a = 1u << layer2, b = 1u << layer1;
  if (ignore) {
    t.ignored[layer1] |= a;
    t.ignored[layer2] |= b;
  } else {
    t.ignored[layer1] &= ~a;
    t.ignored[layer2] &= ~b;
  }
  // Bullet filters a pair when its bounds begin to overlap, so pairs that already exist must be
  // made again.
  if (auto w = PhysicsWorld::Current()) w->MarkMatrixDirty();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (Table().ignored[layer1] >> layer2) & 1u;
}

void Physics::ResetLayerCollisions() {
  Table().ignored.fill(0);
  if (auto w = PhysicsWorld::Current()) w->MarkMatrixDirty();
}

std::string Physics::LayerToName(int layer) {
  return ValidLayer(layer) ? Table().names[layer] : std::string();
}

int Physics::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them,
  // layer 3 in the default table.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Table().names[i] == name) return i;
  return -1;
}

void Physics::SetLayerName(int layer, std::string name) {
  if (ValidLayer(layer)) Table().names[layer] = std::move(name);
}

uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  // "Default" and "Water" give bits 0 and 4, a mask of 17.
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
  return m;
}

Vec3 Physics::gravity() { return Table().gravity; }

void Physics::SetGravity(Vec3 g) {
  if (!math::IsFinite(g)) {
    Log::Warning("physics: refused a non-finite gravity");
    return;
  }
  Table().gravity = g;
}

void Physics::SyncTransforms() {
  // Forced, so it syncs even when a query has already done so this frame.
  if (auto w = PhysicsWorld::Current()) w->Sync(true);
}

}  // namespace ls
