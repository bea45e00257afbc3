// The Bullet world behind the physics components: shapes follow the scene, bodies write back,
// contacts and overlaps turn into enter and exit calls after each fixed step.
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"

namespace ls {
namespace {

// Mirrors the registered colliders and bodies into a Bullet world, with one Entry for each
// collision object. Registration and matrix changes set flags that SyncAll works off before a step
// or a query, and it then brings poses and shapes up to date. Advance cuts frame time into fixed
// steps; a step syncs, simulates, writes awake bodies back to their transforms and compares the
// touching pairs with those of the step before to make enter and exit calls. The user pointer of a
// Bullet object leads back to its Entry, which the pair filter, the queries and the contact
// collection rely on.
btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// Bullet's quaternion constructor takes w last and glm's takes it first, so the order changes in
// both directions.
btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Rays with no limit stop here; far beyond any scene, near enough to keep the hit fraction precise.
constexpr float kUnlimitedRay = 10000.0f;

// q and -q are the same rotation, hence the absolute value of the dot product. The limit lets
// turns below roughly 0.05 degrees count as no move.
bool SamePose(Vec3 a, Vec3 b, Quat qa, Quat qb) {
  const float e = 1e-6f;
  Vec3 d = glm::abs(a - b);
  if (d.x > e || d.y > e || d.z > e) return false;
  return std::abs(glm::dot(qa, qb)) > 1.0f - 1e-7f;
}

bool FiniteLocal(const Transform* t) {
  return math::IsFinite(t->localPosition) && math::IsFinite(t->localRotation) &&
         math::IsFinite(t->localScale);
}

// Weak, because the engine's hooks own the world and this must not keep it alive after them.
std::weak_ptr<PhysicsWorld>& CurrentWorld() {
  static std::weak_ptr<PhysicsWorld> w;
  return w;
}
// The engine the world was made for. Current compares it, so a world still held by an earlier
// engine is not handed to a new one.
Engine*& CurrentWorldEngine() {
  static Engine* e = nullptr;
  return e;
}
const ProcessState::Part kResetCurrentWorld{[] {
  CurrentWorld().reset();
  CurrentWorldEngine() = nullptr;
}};

}  // namespace

// Owns what Bullet needs for one collision object. Bullet keeps raw pointers to the object, its
// shape and its motion state, so an entry must leave the world before it is freed. Members die in
// reverse order, which puts object before the shapes and the motion state it points to.
struct Entry {
  GameObject* go = nullptr;
  Collider* collider = nullptr;  // the standalone collider, or the body's first collider
  Rigidbody* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;
  // Holds shape at an offset when the collider's centre is not zero. It points to shape without
  // owning it.
  std::unique_ptr<btCompoundShape> compound;
  // Stands in as the shape of a body that has no collider.
  std::unique_ptr<btEmptyShape> empty;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
  // The description and scaled centre that shape was built from; a sync rebuilds only when one of
  // them differs.
  ShapeDesc desc;
  Vec3 center{0};
  bool hasShape = false;
  uint64_t shapeVersion = 0;  // the collider's shape version the shape was last checked at
  bool inWorld = false;
  // True once a sync has run to its end, so the last poses below are real and can be put back.
  bool posed = false;
  Vec3 lastPos{0};
  Quat lastRot{1, 0, 0, 0};
  Vec3 lastLocalPos{0};
  Quat lastLocalRot{1, 0, 0, 0};
  Vec3 lastLocalScale{1};
  Vec3 lastScale{1};
  // The local poses of the object and its ancestors at the last sync: the world pose is a function of
  // these alone, so while they match, the cached world pose stands and the parent chain is not walked.
  struct Link {
    const Transform* t;
    Vec3 pos;
    Quat rot;
    Vec3 scale;
  };
  std::vector<Link> chain;
  bool chainValid = false;
  int layer = 0;
  bool trigger = false;
  bool kinematic = false;
  bool gravity = true;
  float mass = 1;
  uint32_t constraints = 0;
  float drag = -1;
  float friction = -1;
  bool warnedShape = false;
  bool warnedPose = false;

  // The cast rests on MakeEntry, which creates a btRigidBody exactly when body is set.
  btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  bool dynamic() const { return body && !kinematic; }

  // The stored transform pointers are only compared with the live chain and not followed, so a
  // link to a transform that has since gone does no harm.
  bool ChainUnchanged(const Transform* t) const {
    if (!chainValid) return false;
    size_t i = 0;
    for (; t; t = t->parent(), ++i) {
      if (i >= chain.size()) return false;
      const Link& l = chain[i];
      // Same bits: a stored pose was finite, so this only differs from == on signed zeros (then the
      // world pose is just worked out again).
      if (l.t != t || std::memcmp(&l.pos, &t->localPosition, sizeof(Vec3)) != 0 ||
          std::memcmp(&l.rot, &t->localRotation, sizeof(Quat)) != 0 ||
          std::memcmp(&l.scale, &t->localScale, sizeof(Vec3)) != 0)
        return false;
    }
    // Fewer ancestors than stored means the object was moved up in the hierarchy, which changes
    // its world pose as well.
    return i == chain.size();
  }
  void StoreChain(const Transform* t) {
    chain.clear();
    for (; t; t = t->parent()) chain.push_back({t, t->localPosition, t->localRotation, t->localScale});
    chainValid = true;
  }
};

namespace {

struct Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<Entry*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    auto* b = static_cast<Entry*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    // Several colliders on one object make no contacts with each other.
    if (!a || !b || a->go == b->go) return false;
    if (Physics::GetIgnoreLayerCollision(a->layer, b->layer)) return false;
    if (!a->body && !b->body) return false;  // two static colliders never meet
    // Of two objects that the solver does not move, a pair is of use only when one is a trigger. A
    // kinematic body against a static wall is dropped here, against a static trigger it is kept.
    if (!a->dynamic() && !b->dynamic() && !a->trigger && !b->trigger) return false;
    return true;
  }
};

bool PassesQuery(const btCollisionObject* co, uint32_t mask, bool triggers) {
  auto* e = static_cast<const Entry*>(co->getUserPointer());
  // A body without a collider has nothing to report, and the code that fills a RaycastHit reads
  // e->collider without a check.
  if (!e || !e->collider) return false;
  if (!(mask & (1u << (e->layer & 31)))) return false;
  if (e->trigger && !triggers) return false;
  return true;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& f, const btVector3& t, uint32_t m, bool tr)
      : ClosestRayResultCallback(f, t), mask(m), triggers(tr) {}
  // Replaces Bullet's own group and mask test with the layer mask and the trigger choice.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PassesQuery(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  uint32_t mask;
  bool triggers;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& f, const btVector3& t, uint32_t m, bool tr)
      : ClosestConvexResultCallback(f, t), mask(m), triggers(tr) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PassesQuery(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  uint32_t mask;
  bool triggers;
};

// Collider handles are tested before use, because a collider may be gone by the time its enter or
// exit calls are prepared.
struct ContactInfo {
  bool trigger = false;
  Vec3 point{0};
  Vec3 normalOnB{0};  // from B towards A
  Handle<Collider> a, b;
};

using PairKey = std::pair<const Collider*, const Collider*>;

// Bullet's default pools hold 4096 contact manifolds and pair algorithms, written through at start
// (4.4 MB a world); a scene has a handful of touching pairs, and past the pool Bullet allocates.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

// Bullet's world points to the dispatcher, broadphase, solver and configuration, so these are
// declared ahead of it and outlive it.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  Filter filter;

  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<const Collider*, Entry*> byCollider;
  std::unordered_map<const Rigidbody*, Entry*> byBody;
  std::vector<Collider*> colliders;  // registered, in registration order
  std::vector<Rigidbody*> bodies;
  std::unordered_set<const Collider*> registered;
  bool structureDirty = false;
  bool matrixDirty = false;
  // The frame of the last sync made for a query; -1 matches no frame and so forces the next one.
  int64_t lastQuerySync = -1;
  // The pairs touching after the last step. A key has the lower address first, so a pair has one
  // key whichever way Bullet reports it.
  std::map<PairKey, ContactInfo> contacts;

  Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(Physics::gravity()));
    // Only awake objects get their bounds refreshed at each step and query. Colliders without a body
    // are put to sleep below, as Bullet does with static bodies; the sync refreshes one when it moves.
    world.setForceUpdateAllAabbs(false);
  }
  ~Impl() {
    // entries is declared after world and is destroyed before it, so the objects are taken out
    // while both still exist.
    for (auto& e : entries) RemoveFromWorld(*e);
  }

  // Bullet drops the object's overlapping pairs on removal. Adding it again therefore runs its
  // pairs through the filter anew, which the layer, trigger and matrix changes depend on.
  void RemoveFromWorld(Entry& e) {
    if (!e.inWorld) return;
    if (btRigidBody* rb = e.rigid())
      world.removeRigidBody(rb);
    else
      world.removeCollisionObject(e.object.get());
    e.inWorld = false;
  }

  void AddToWorld(Entry& e) {
    if (e.inWorld || !e.object) return;
    int flags = e.object->getCollisionFlags();
    if (e.trigger)
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
      flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (btRigidBody* rb = e.rigid()) {
      if (e.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
      }
      e.object->setCollisionFlags(flags);
      // Done ahead of addRigidBody because Bullet sorts a body into static or moving by its flags
      // at that moment, and setMassProps marks a body with zero mass as static.
      ApplyBodyParams(e, true);
      world.addRigidBody(rb);
      rb->setGravity(e.gravity && !e.kinematic ? world.getGravity() : btVector3(0, 0, 0));
      // setActivationState does not leave DISABLE_DEACTIVATION, so a body that was kinematic
      // before needs the forced call to be able to sleep again.
      if (e.kinematic)
        rb->setActivationState(DISABLE_DEACTIVATION);
      else
        rb->forceActivationState(ACTIVE_TAG);
    } else {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
      e.object->setCollisionFlags(flags);
      world.addCollisionObject(e.object.get());
      e.object->setActivationState(ISLAND_SLEEPING);
    }
    e.inWorld = true;
  }

  // Compares the Rigidbody with the values last sent to Bullet and sends only what differs; force
  // sends everything, as a new shape or a fresh add needs.
  void ApplyBodyParams(Entry& e, bool force) {
    btRigidBody* rb = e.rigid();
    Rigidbody* b = e.body;
    if (!rb || !b) return;
    // e.kinematic is compared but not updated here. SyncEntry still has to see the difference,
    // since it answers by taking the object out and adding it again.
    if (force || e.mass != b->mass() || e.kinematic != b->isKinematic) {
      e.mass = b->mass();
      btVector3 inertia(0, 0, 0);
      if (!b->isKinematic) {
        // Inertia comes from the shape, which is why BuildShape calls this again with force after
        // a change.
        if (e.hasShape && e.object->getCollisionShape())
          e.object->getCollisionShape()->calculateLocalInertia(e.mass, inertia);
        rb->setMassProps(e.mass, inertia);
      } else {
        rb->setMassProps(0, inertia);
      }
      rb->updateInertiaTensor();
    }
    if (force || e.constraints != b->constraints()) {
      uint32_t c = b->constraints();
      rb->setLinearFactor(
          btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
      rb->setAngularFactor(
          btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
      // The factors only scale later forces and impulses. Speed the body already has on a newly
      // frozen axis would carry on, so it is cleared.
      btVector3 v = rb->getLinearVelocity();
      btVector3 w = rb->getAngularVelocity();
      if (c & FreezePositionX) v.setX(0);
      if (c & FreezePositionY) v.setY(0);
      if (c & FreezePositionZ) v.setZ(0);
      if (c & FreezeRotationX) w.setX(0);
      if (c & FreezeRotationY) w.setY(0);
      if (c & FreezeRotationZ) w.setZ(0);
      rb->setLinearVelocity(v);
      rb->setAngularVelocity(w);
      e.constraints = c;
    }
    if (force || e.gravity != b->useGravity) {
      e.gravity = b->useGravity;
      if (e.inWorld) rb->setGravity(e.gravity && !e.kinematic ? world.getGravity() : btVector3(0, 0, 0));
      // A sleeping body would otherwise hang in place after gravity is switched on.
      rb->activate(true);
    }
    if (force || e.drag != b->drag) {
      e.drag = b->drag;
      // Bullet's damping is the share of speed lost per second, so its range is 0 to 1 and a drag
      // of 3 acts as 1. The angular share is fixed.
      rb->setDamping(std::clamp(b->drag, 0.0f, 1.0f), 0.05f);
    }
    if (force || e.friction != b->friction) {
      e.friction = b->friction;
      rb->setFriction(b->friction);
    }
  }

  // Builds the child shape from the collider; false when the collider has no valid size now.
  bool BuildShape(Entry& e, const ShapeDesc& d, Vec3 scaledCenter) {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> tris;
    switch (d.type) {
      case ShapeType::Box: shape = std::make_unique<btBoxShape>(ToBt(d.halfExtents)); break;
      case ShapeType::Sphere: shape = std::make_unique<btSphereShape>(d.radius); break;
      case ShapeType::Capsule:
        // Bullet's capsule height is the distance between the cap centres: an end-to-end height of
        // 2 with radius 0.5 gives 1.
        shape = std::make_unique<btCapsuleShape>(d.radius, std::max(0.0f, d.height - 2 * d.radius));
        break;
      case ShapeType::Mesh: {
        if (!d.mesh || d.mesh->indices.size() < 3) return false;
        tris = std::make_unique<btTriangleMesh>();
        const auto& p = d.mesh->positions;
        const auto& idx = d.mesh->indices;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
          // A triangle with an index beyond the positions is left out and the rest are kept.
          if (idx[i] >= p.size() || idx[i + 1] >= p.size() || idx[i + 2] >= p.size()) continue;
          // The scale is baked into the vertices, so a new scale means a new shape.
          tris->addTriangle(ToBt(p[idx[i]] * d.scale), ToBt(p[idx[i + 1]] * d.scale),
                            ToBt(p[idx[i + 2]] * d.scale));
        }
        // Nothing in the entry has changed up to here, so a failed build leaves the old shape in
        // use.
        if (tris->getNumTriangles() == 0) return false;
        shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
        break;
      }
    }
    // The object leaves the world before its shape is swapped, so no cached contact refers to the
    // old one. SyncEntry adds it again later in the same pass because inWorld is now false.
    RemoveFromWorld(e);
    // A compound only when the shape sits off the object's origin: rays are cheaper without one.
    e.compound.reset();
    if (scaledCenter != Vec3(0)) {
      e.compound = std::make_unique<btCompoundShape>(false, 1);
      btTransform local;
      local.setIdentity();
      local.setOrigin(ToBt(scaledCenter));
      e.compound->addChildShape(local, shape.get());
    }
    e.shape = std::move(shape);
    // The triangle shape reads this mesh in place and does not copy it, so the entry keeps both
    // for the same time.
    e.triangles = std::move(tris);
    e.desc = d;
    e.center = scaledCenter;
    e.hasShape = true;
    e.object->setCollisionShape(e.compound ? static_cast<btCollisionShape*>(e.compound.get())
                                           : e.shape.get());
    if (e.body) ApplyBodyParams(e, true);
    return true;
  }

  // The last line frees the entry, so its keys are taken out of the maps first and the pointer
  // must not be used after the call.
  void DeleteEntry(Entry* e) {
    RemoveFromWorld(*e);
    if (e->collider) byCollider.erase(e->collider);
    if (e->body) byBody.erase(e->body);
    std::erase_if(entries, [e](const std::unique_ptr<Entry>& p) { return p.get() == e; });
  }

  Entry* MakeEntry(Collider* c, Rigidbody* b) {
    auto e = std::make_unique<Entry>();
    e->collider = c;
    e->body = b;
    e->go = b ? b->gameObject() : c->gameObject();
    if (b) {
      e->motion = std::make_unique<btDefaultMotionState>();
      // A btRigidBody is given a shape from the start; the collider's real one replaces it at the
      // first sync.
      e->empty = std::make_unique<btEmptyShape>();
      btRigidBody::btRigidBodyConstructionInfo info(b->mass(), e->motion.get(), e->empty.get());
      auto rb = std::make_unique<btRigidBody>(info);
      // Keeps Bullet from applying world gravity by itself, so that useGravity works for each
      // body. In return AddToWorld, ApplyBodyParams and SyncAll must set gravity by hand.
      rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      rb->setSleepingThresholds(0.05f, 0.05f);
      e->object = std::move(rb);
      e->kinematic = b->isKinematic;
    } else {
      e->object = std::make_unique<btCollisionObject>();
      // A standalone collider has no shape until SyncEntry builds one, and it is not added to the
      // world before that.
      e->object->setCollisionShape(nullptr);
    }
    // Entries are held by unique_ptr, so this address stays valid when the vector grows.
    e->object->setUserPointer(e.get());
    Entry* raw = e.get();
    entries.push_back(std::move(e));
    if (c) byCollider[c] = raw;
    if (b) byBody[b] = raw;
    return raw;
  }

  // Works out which collider belongs to which body, deletes the entries that no longer fit and
  // makes the missing ones. Entries that still fit are kept, and with them their velocity and
  // sleep state.
  void RebuildStructure() {
    structureDirty = false;
    // Each body takes the first registered collider of its own object; every other collider stands alone.
    std::unordered_map<const Collider*, Rigidbody*> primaryOf;
    std::unordered_map<const Rigidbody*, Collider*> primary;
    for (Rigidbody* b : bodies) {
      Collider* p = nullptr;
      // The order of components on the object decides, not the order of registration.
      for (auto& comp : b->gameObject()->components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (c && registered.count(c)) {
          p = c;
          break;
        }
      }
      // A body without a collider is stored with null, so its entry still matches in the test
      // below.
      primary[b] = p;
      if (p) primaryOf[p] = b;
    }
    // Collected first, because DeleteEntry erases from entries and would upset the loop over it.
    std::vector<Entry*> stale;
    for (auto& e : entries) {
      bool keep;
      if (e->body) {
        auto it = primary.find(e->body);
        keep = it != primary.end() && it->second == e->collider;
      } else {
        // A standalone collider loses its entry when it is unregistered or when a body has taken
        // it over.
        keep = registered.count(e->collider) && !primaryOf.count(e->collider);
      }
      if (!keep) stale.push_back(e.get());
    }
    for (Entry* e : stale) DeleteEntry(e);
    for (Rigidbody* b : bodies)
      if (!byBody.count(b)) {
        Entry* e = MakeEntry(primary[b], b);
        ApplyPending(*e);
      }
    // An object with a body and two colliders ends up with two entries: the body with its first
    // collider, and the second collider on its own without a body.
    for (Collider* c : colliders)
      if (!byCollider.count(c) && !primaryOf.count(c)) MakeEntry(c, nullptr);
  }

  // A new btRigidBody starts at rest, so the velocity kept on the Rigidbody is handed over here.
  void ApplyPending(Entry& e) {
    btRigidBody* rb = e.rigid();
    Rigidbody* b = e.body;
    rb->setLinearVelocity(ToBt(b->pendingVelocity_));
    rb->setAngularVelocity(ToBt(b->pendingAngular_));
  }

  // A standing collider in the world whose shape, layer and trigger flag are as at the last sync. Bodies
  // and mesh shapes always take the full pass.
  static bool Untouched(const Entry& e) {
    return e.inWorld && e.collider && !e.body && e.hasShape && !e.warnedShape && !e.warnedPose &&
           e.desc.type != ShapeType::Mesh && e.collider->shapeVersion() == e.shapeVersion &&
           e.collider->isTrigger == e.trigger && std::clamp(e.go->layer, 0, 31) == e.layer;
  }

  // Brings one entry in line with the scene: pose check, shape, flags, body values, then the pose
  // itself. An early return before the end leaves the stored pose as it was, so the next sync
  // compares against the last one that was applied.
  void SyncEntry(Entry& e) {
    Transform* t = e.go->transform();
    // Unchanged local poses were finite when they were stored.
    bool samePose = e.posed && e.ChainUnchanged(t);
    if (samePose && Untouched(e)) return;  // the common case, as the full pass below would find it
    if (!samePose && !FiniteLocal(t)) {
      if (!e.warnedPose) Log::Warning("physics: refused a non-finite pose on " + e.go->name);
      e.warnedPose = true;
      // The last good local pose goes back into the scene, provided one was ever stored.
      // warnedPose keeps Untouched false, so the next sync takes the full pass and clears the
      // flag.
      if (e.posed) {
        t->localPosition = e.lastLocalPos;
        t->localRotation = e.lastLocalRot;
        t->localScale = e.lastLocalScale;
      }
      return;
    }
    e.warnedPose = false;
    Vec3 pos, scale;
    Quat rot;
    if (samePose) {
      pos = e.lastPos;
      rot = e.lastRot;
      scale = e.lastScale;
    } else {
      t->GetWorldPose(pos, rot, scale);
      // Bullet expects unit rotations, and a product of parent rotations can drift from that.
      rot = glm::normalize(rot);
      e.chainValid = false;
      // The object's own values were finite, so this catches a bad ancestor or an overflow. The
      // entry stays at its old pose.
      if (!math::IsFinite(pos) || !math::IsFinite(rot) || !math::IsFinite(scale)) return;
    }

    // Shape: the description only changes with the collider's fields or the scale (mesh contents have
    // their own version, so mesh shapes are always described).
    bool shapeCurrent = samePose && e.hasShape && !e.warnedShape && e.desc.type != ShapeType::Mesh &&
                        e.collider && e.collider->shapeVersion() == e.shapeVersion;
    if (e.collider && !shapeCurrent) {
      // Recorded even when Describe fails; warnedShape then keeps shapeCurrent false, so the shape
      // is tried again at each sync.
      e.shapeVersion = e.collider->shapeVersion();
      ShapeDesc d;
      bool ok = e.collider->Describe(scale, d);
      // Scaled but not rotated, because the offset lies in the object's own axes: a centre of (1,
      // 0, 0) at scale 2 becomes (2, 0, 0).
      Vec3 c = e.collider->center() * scale;
      if (!ok) {
        if (!e.warnedShape) Log::Warning("physics: refused a collider without size on " + e.go->name);
        e.warnedShape = true;
        // With an earlier shape the entry goes on using it; without one there is nothing to add to
        // the world.
        if (!e.hasShape) return;
      } else {
        e.warnedShape = false;
        if (!e.hasShape || !(d == e.desc) || c != e.center) {
          if (!BuildShape(e, d, c)) {
            if (!e.warnedShape) Log::Warning("physics: refused a collider without size on " + e.go->name);
            e.warnedShape = true;
            if (!e.hasShape) return;
          }
        }
      }
    } else if (!e.collider && !e.hasShape) {
      // A body without colliders still moves; it just touches nothing.
      e.object->setCollisionShape(e.empty.get());
      e.hasShape = true;
    }

    // Limits the layer to 0..31, so it stays a valid row of the matrix and a valid shift in the
    // query mask.
    int layer = std::clamp(e.go->layer, 0, 31);
    bool trigger = e.collider && e.collider->isTrigger;
    bool kinematic = e.body && e.body->isKinematic;
    // These values take effect when an object is added and its pairs are filtered, so a change
    // takes it out here and AddToWorld puts it back below.
    if (layer != e.layer || trigger != e.trigger || kinematic != e.kinematic) {
      RemoveFromWorld(e);
      e.layer = layer;
      e.trigger = trigger;
      e.kinematic = kinematic;
    }
    if (e.body) ApplyBodyParams(e, false);

    // WriteBack stores the pose it wrote, so a body's own movement in a step does not count as a
    // move from outside.
    bool moved = !samePose && (!e.posed || !SamePose(pos, e.lastPos, rot, e.lastRot));
    if (samePose && e.inWorld) return;  // the common case: nothing about the pose to do
    btTransform tr(ToBt(rot), ToBt(pos));
    if (!e.inWorld) {
      e.object->setWorldTransform(tr);
      // Bullet also keeps an interpolation pose; left at its old value, it would make the object
      // seem to have travelled from there.
      e.object->setInterpolationWorldTransform(tr);
      if (e.motion) e.motion->setWorldTransform(tr);
      AddToWorld(e);
      // Adding the object has already worked out its bounds for this pose.
      moved = false;
    }
    if (moved) {
      if (e.dynamic()) {
        // Moved from outside (a parent, a script): the body jumps there and keeps its velocity.
        e.object->setWorldTransform(tr);
        e.object->setInterpolationWorldTransform(tr);
        e.motion->setWorldTransform(tr);
        e.object->activate(true);
      } else if (e.body) {
        // Bullet reads a kinematic body's pose from the motion state in each step and takes its
        // velocity from the difference to the interpolation pose. That pose is left alone here, so
        // a moving platform can push what it touches.
        e.motion->setWorldTransform(tr);
        e.object->setWorldTransform(tr);
      } else {
        e.object->setWorldTransform(tr);
      }
      // Bounds of sleeping objects are not refreshed by Bullet with the setting made in the
      // constructor, so a moved static collider would still be found at its old place.
      world.updateSingleAabb(e.object.get());
    }
    e.posed = true;
    e.lastPos = pos;
    e.lastRot = rot;
    e.lastScale = scale;
    e.lastLocalPos = t->localPosition;
    e.lastLocalRot = t->localRotation;
    e.lastLocalScale = t->localScale;
    // Stored last and only after a completed sync, so a match with the chain means that lastPos,
    // lastRot and lastScale belong to it.
    if (!e.chainValid) e.StoreChain(t);
  }

  void SyncAll() {
    btVector3 g = ToBt(Physics::gravity());
    // Physics::SetGravity only fills its table, so a change is noticed here. Bodies are updated
    // one by one because they opt out of Bullet's world gravity.
    if (g != world.getGravity()) {
      world.setGravity(g);
      for (auto& e : entries)
        if (btRigidBody* rb = e->rigid(); rb && e->inWorld && e->gravity && !e->kinematic) {
          rb->setGravity(g);
          rb->activate(true);
        }
    }
    // The entry set has to be right before the loops below go over it.
    if (structureDirty) RebuildStructure();
    if (matrixDirty) {
      matrixDirty = false;
      // SyncEntry adds each object back in the same pass, and the filter then sees the new matrix.
      for (auto& e : entries) RemoveFromWorld(*e);
    }
    for (auto& e : entries) SyncEntry(*e);
  }

  void WriteBack() {
    for (auto& e : entries) {
      if (!e->dynamic() || !e->inWorld) continue;
      btRigidBody* rb = e->rigid();
      // A sleeping body has not moved, so its transform is left alone.
      if (!rb->isActive()) continue;
      const btTransform& tr = rb->getWorldTransform();
      Transform* t = e->go->transform();
      t->SetPosition(FromBt(tr.getOrigin()));
      t->SetRotation(FromBt(tr.getRotation()));
      // Read back from the transform instead of taken from Bullet, because the way through the
      // parents rounds the numbers. With these values stored, the next sync finds the body
      // unmoved.
      e->lastPos = t->position();
      e->lastRot = glm::normalize(t->rotation());
      e->lastScale = t->lossyScale();
      e->lastLocalPos = t->localPosition;
      e->lastLocalRot = t->localRotation;
      e->lastLocalScale = t->localScale;
      e->StoreChain(t);
    }
  }

  std::map<PairKey, ContactInfo> CollectContacts() {
    std::map<PairKey, ContactInfo> now;
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      // A manifold can exist while only the bounds overlap; without a contact point the two are
      // not touching.
      if (m->getNumContacts() == 0) continue;
      auto* ea = static_cast<Entry*>(m->getBody0()->getUserPointer());
      auto* eb = static_cast<Entry*>(m->getBody1()->getUserPointer());
      if (!ea || !eb || !ea->collider || !eb->collider) continue;
      const btManifoldPoint& pt = m->getContactPoint(0);
      ContactInfo info;
      info.trigger = ea->trigger || eb->trigger;
      info.point = FromBt(pt.getPositionWorldOnB());
      info.normalOnB = FromBt(pt.m_normalWorldOnB);
      Collider* a = ea->collider;
      Collider* b = eb->collider;
      // Puts the lower address first to match the key. The normal is turned with the swap, so it
      // still points from b towards a.
      if (std::less<const Collider*>()(b, a)) {
        std::swap(a, b);
        info.normalOnB = -info.normalOnB;
      }
      info.a = a;
      info.b = b;
      // When a pair has more than one manifold, the first one found gives the point and the
      // normal.
      now.emplace(PairKey(a, b), info);
    }
    return now;
  }
};

// ---- the world of the running engine ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the full Impl type.
PhysicsWorld::~PhysicsWorld() = default;

// Makes the world on first use for the running engine and gives the same one after that. The
// result is null when no engine runs, which callers test.
std::shared_ptr<PhysicsWorld> PhysicsWorld::Current() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  if (auto w = CurrentWorld().lock(); w && CurrentWorldEngine() == engine) return w;
  auto w = std::make_shared<PhysicsWorld>();
  // The engine's hooks own the world, so it ends with the engine.
  engine->AddPhysicsHook([w](double scaledDelta) { w->Advance(scaledDelta); });
  engine->AddSceneUnloadHook([w] { w->Clear(); });
  CurrentWorld() = w;
  CurrentWorldEngine() = engine;
  return w;
}

void PhysicsWorld::Advance(double scaledDelta) {
  // Written so that NaN is refused along with zero and negative time.
  if (!(scaledDelta > 0)) return;
  Engine* engine = Engine::Current();
  double fixed = engine ? engine->time().fixedDeltaTime : 1.0 / 50.0;
  if (!(fixed > 0)) fixed = 1.0 / 50.0;
  accumulator_ += scaledDelta;
  int n = 0;
  // Time left over waits for the next frame: 0.05 s at a step of 0.02 s gives two steps and leaves
  // 0.01 s. The small tolerance keeps rounding from putting off a step that is due.
  while (accumulator_ >= fixed - 1e-9 && n < 20) {
    StepOnce();
    accumulator_ -= fixed;
    ++n;
  }
  // At a step of 0.02 s the limit covers 0.4 s, so a frame of 1 s runs 20 steps and drops the
  // other 0.6 s.
  if (n == 20) accumulator_ = 0;  // a stalled frame does not snowball
}

void PhysicsWorld::StepOnce() {
  Engine* engine = Engine::Current();
  double fixed = engine ? engine->time().fixedDeltaTime : 1.0 / 50.0;
  impl_->SyncAll();
  // With zero substeps Bullet runs one step of exactly this length and keeps no time of its own;
  // Advance has already done the division.
  impl_->world.stepSimulation(static_cast<btScalar>(fixed), 0, static_cast<btScalar>(fixed));
  impl_->WriteBack();
  ++steps_;

  // All calls are listed before the first is made, because a call may remove colliders and so
  // change impl_->contacts.
  auto now = impl_->CollectContacts();
  struct Call {
    Handle<GameObject> target;
    Handle<Collider> other;
    bool trigger;
    bool enter;
    Vec3 point, normal;
  };
  std::vector<Call> calls;
  // One contact gives two calls, one to each side, and the normal is turned for the second so that
  // it points towards the receiver.
  auto add = [&](const ContactInfo& info, bool enter) {
    if (!info.a || !info.b) return;
    calls.push_back({info.a->gameObject(), info.b, info.trigger, enter, info.point, info.normalOnB});
    calls.push_back({info.b->gameObject(), info.a, info.trigger, enter, info.point, -info.normalOnB});
  };
  for (auto& [key, info] : now)
    if (!impl_->contacts.count(key)) add(info, true);
  // The pair no longer touches, so an exit call carries the point and normal from the last step in
  // which it did.
  for (auto& [key, info] : impl_->contacts)
    if (!now.count(key)) add(info, false);
  // Stored ahead of the calls, so a collider removed by one of them is erased from the current set
  // and not from the old one.
  impl_->contacts = std::move(now);

  for (Call& call : calls) {
    GameObject* go = call.target.get();
    Collider* other = call.other.get();
    // An earlier call in this step may have destroyed either side.
    if (!go || !other || go->destroyRequested() || other->destroyRequested()) continue;
    // The component list is copied into handles because a call may add or remove components while
    // it is being walked.
    std::vector<Handle<Component>> targets;
    for (auto& c : go->components()) targets.emplace_back(c.get());
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.transform = other->gameObject()->transform();
    col.rigidbody = other->attachedRigidbody();
    col.point = call.point;
    col.normal = call.normal;
    // Own velocity minus the other's: 2 along x against -1 gives 3. A side without a body counts
    // as standing still.
    if (col.rigidbody) col.relativeVelocity = -col.rigidbody->velocity();
    if (auto* own = go->GetComponent<Rigidbody>()) col.relativeVelocity += own->velocity();
    for (auto& h : targets) {
      Component* c = h.get();
      // Tested again for each component, since the call before it may have disabled or destroyed
      // this one or the other collider.
      if (!c || c->destroyRequested() || !c->isActiveAndEnabled() || !call.other) continue;
      if (call.trigger)
        call.enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
      else
        call.enter ? c->OnCollisionEnter(col) : c->OnCollisionExit(col);
    }
  }
}

void PhysicsWorld::Sync(bool force) {
  Engine* engine = Engine::Current();
  int64_t frame = engine ? engine->time().frameCount : 0;
  // One sync a frame serves all queries unless something was registered, removed or marked since.
  // A transform moved after the first query is therefore seen in the same frame only through a
  // forced sync.
  if (!force && !impl_->structureDirty && !impl_->matrixDirty && frame == impl_->lastQuerySync) return;
  impl_->lastQuerySync = frame;
  impl_->SyncAll();
  // Rays and sweeps read the bounds tree alone. Pairs are left to the step: refreshing them here as
  // well aged the broadphase twice a frame, so colliders that move every frame (animated hit zones)
  // went back to its static tree each frame and paid the dearest update at each move.
  impl_->world.updateAabbs();
}

// Forgets the touching pairs without exit calls and drops leftover time. Entries stay until their
// colliders and bodies unregister.
void PhysicsWorld::Clear() {
  accumulator_ = 0;
  impl_->contacts.clear();
}

size_t PhysicsWorld::objectCount() const { return impl_->world.getNumCollisionObjects(); }

// ---- registration ----

void PhysicsWorld::AddCollider(Collider* c) {
  // The set guards the list against a second entry when a collider registers twice.
  if (impl_->registered.insert(c).second) impl_->colliders.push_back(c);
  impl_->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  // A collider that is not registered has nothing to undo, so a repeated removal is harmless.
  if (!impl_->registered.erase(c)) return;
  std::erase(impl_->colliders, c);
  // Gone from rays at once; a body that used it gets a new shape at the next sync.
  if (auto it = impl_->byCollider.find(c); it != impl_->byCollider.end()) impl_->DeleteEntry(it->second);
  // Erasing the pairs means that no exit calls follow for a removed collider. The keys are raw
  // pointers and must not outlive it.
  std::erase_if(impl_->contacts, [c](auto& kv) { return kv.first.first == c || kv.first.second == c; });
  impl_->structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
  if (std::find(impl_->bodies.begin(), impl_->bodies.end(), b) == impl_->bodies.end())
    impl_->bodies.push_back(b);
  impl_->structureDirty = true;
}

// The body's collider stays registered, so the next sync gives it an entry of its own as a static
// collider.
void PhysicsWorld::RemoveBody(Rigidbody* b) {
  auto it = std::find(impl_->bodies.begin(), impl_->bodies.end(), b);
  if (it == impl_->bodies.end()) return;
  impl_->bodies.erase(it);
  if (auto e = impl_->byBody.find(b); e != impl_->byBody.end()) {
    Collider* c = e->second->collider;
    impl_->DeleteEntry(e->second);
    if (c)
      std::erase_if(impl_->contacts, [c](auto& kv) { return kv.first.first == c || kv.first.second == c; });
  }
  impl_->structureDirty = true;
}

void PhysicsWorld::MarkShapeDirty(Collider* c) {
  // Shapes are compared at every sync; this only makes the next query sync again.
  impl_->lastQuerySync = -1;
}

void PhysicsWorld::MarkMatrixDirty() { impl_->matrixDirty = true; }

// Without an entry there is nothing to send: the values are read from the Rigidbody when the entry
// is made and added.
void PhysicsWorld::BodyChanged(Rigidbody* b) {
  auto it = impl_->byBody.find(b);
  if (it != impl_->byBody.end()) impl_->ApplyBodyParams(*it->second, false);
}

// ---- queries ----

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t mask, bool triggers,
                           RaycastHit* hit) {
  Sync(false);
  // Infinity becomes 10000 here. Zero, negative and NaN distances fail the next test.
  float len = std::min(maxDistance, kUnlimitedRay);
  if (!(len > 0)) return false;
  Vec3 d = glm::normalize(dir);
  btVector3 from = ToBt(origin), to = ToBt(origin + d * len);
  RayCallback cb(from, to, mask, triggers);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  if (hit) {
    auto* e = static_cast<Entry*>(cb.m_collisionObject->getUserPointer());
    hit->point = FromBt(cb.m_hitPointWorld);
    hit->normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    // The fraction is relative to the capped length: 0.25 of a ray of 100 is a distance of 25.
    hit->distance = cb.m_closestHitFraction * len;
    // Not null, because PassesQuery turns away entries without a collider.
    hit->collider = e->collider;
    hit->gameObject = e->collider->gameObject();
    hit->transform = hit->gameObject->transform();
    hit->rigidbody = e->body;
  }
  return true;
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance, uint32_t mask,
                              bool triggers, RaycastHit* hit) {
  Sync(false);
  float len = std::min(maxDistance, kUnlimitedRay);
  if (!(len > 0) || !(radius > 0)) return false;
  Vec3 d = glm::normalize(dir);
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * len));
  SweepCallback cb(from.getOrigin(), to.getOrigin(), mask, triggers);
  impl_->world.convexSweepTest(&sphere, from, to, cb);
  if (!cb.hasHit()) return false;
  if (hit) {
    auto* e = static_cast<const Entry*>(cb.m_hitCollisionObject->getUserPointer());
    hit->point = FromBt(cb.m_hitPointWorld);
    hit->normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    // This is how far the sphere's centre travels before it touches, not the distance from the
    // origin to the hit point.
    hit->distance = cb.m_closestHitFraction * len;
    hit->collider = e->collider;
    hit->gameObject = e->collider->gameObject();
    hit->transform = hit->gameObject->transform();
    hit->rigidbody = e->body;
  }
  return true;
}

// ---- bodies ----

bool PhysicsWorld::GetVelocity(const Rigidbody* b, Vec3& linear, Vec3& angular) const {
  // A body has no entry until the first sync after it was added; the false result tells the caller
  // that there is no live velocity yet.
  auto it = impl_->byBody.find(b);
  if (it == impl_->byBody.end()) return false;
  btRigidBody* rb = it->second->rigid();
  linear = FromBt(rb->getLinearVelocity());
  angular = FromBt(rb->getAngularVelocity());
  return true;
}

bool PhysicsWorld::SetVelocity(Rigidbody* b, const Vec3* linear, const Vec3* angular) {
  auto it = impl_->byBody.find(b);
  if (it == impl_->byBody.end()) return false;
  btRigidBody* rb = it->second->rigid();
  // Frozen axes are dropped here because setting a velocity directly bypasses Bullet's linear and
  // angular factors.
  uint32_t c = b->constraints();
  if (linear) {
    Vec3 v = *linear;
    if (c & FreezePositionX) v.x = 0;
    if (c & FreezePositionY) v.y = 0;
    if (c & FreezePositionZ) v.z = 0;
    rb->setLinearVelocity(ToBt(v));
  }
  if (angular) {
    Vec3 w = *angular;
    if (c & FreezeRotationX) w.x = 0;
    if (c & FreezeRotationY) w.y = 0;
    if (c & FreezeRotationZ) w.z = 0;
    rb->setAngularVelocity(ToBt(w));
  }
  rb->activate(true);
  return true;
}

bool PhysicsWorld::ApplyForce(Rigidbody* b, Vec3 force, bool impulse) {
  auto it = impl_->byBody.find(b);
  if (it == impl_->byBody.end()) return false;
  btRigidBody* rb = it->second->rigid();
  // An impulse changes the velocity at once, divided by the mass: 10 on a mass of 2 adds 5. A
  // force is collected and used up by the next step, so a lasting push has to be applied again for
  // each one.
  if (impulse)
    rb->applyCentralImpulse(ToBt(force));
  else
    rb->applyCentralForce(ToBt(force));
  rb->activate(true);
  return true;
}

bool PhysicsWorld::Teleport(Rigidbody* b, const Vec3* position, const Quat* rotation) {
  auto it = impl_->byBody.find(b);
  if (it == impl_->byBody.end()) return false;
  // The transform was already moved: syncing this entry carries the body along.
  impl_->SyncEntry(*it->second);
  return true;
}

bool PhysicsWorld::IsSleeping(const Rigidbody* b) const {
  auto it = impl_->byBody.find(b);
  // False for a body without an entry, and for a kinematic one in the world, which is kept awake.
  return it != impl_->byBody.end() && !it->second->rigid()->isActive();
}

void PhysicsWorld::WakeUp(Rigidbody* b) {
  auto it = impl_->byBody.find(b);
  if (it != impl_->byBody.end()) it->second->rigid()->activate(true);
}

}  // namespace ls
