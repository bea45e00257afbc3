// The physics world of the running engine: one per engine, emptied at scene changes, stepped in
// fixed steps of scaled time at step 5 of the frame. Bullet stays inside the .cpp file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/MathUtil.h"
#include "platform/physics/RaycastHit.h"

namespace ls {

class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of Engine::Current(), made and hooked into the engine on first use; null without an engine.
  static std::shared_ptr<PhysicsWorld> Current();

  // Scaled seconds of this frame: runs as many fixed steps as have accumulated.
  void Advance(double scaledDelta);
  // One fixed step now: sync, simulate, write back, deliver contact calls.
  void StepOnce();
  void Sync(bool force);
  void Clear();

  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  void MarkShapeDirty(Collider* c);
  void MarkMatrixDirty();
  void BodyChanged(Rigidbody* b);

  bool Raycast(Vec3 origin, Vec3 dir, float maxDistance, uint32_t mask, bool triggers, RaycastHit* hit);
  bool SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance, uint32_t mask, bool triggers,
                  RaycastHit* hit);

  // Body state for Rigidbody's accessors; false when the body is not in the world.
  bool GetVelocity(const Rigidbody* b, Vec3& linear, Vec3& angular) const;
  bool SetVelocity(Rigidbody* b, const Vec3* linear, const Vec3* angular);
  bool ApplyForce(Rigidbody* b, Vec3 force, bool impulse);
  bool Teleport(Rigidbody* b, const Vec3* position, const Quat* rotation);
  bool IsSleeping(const Rigidbody* b) const;
  void WakeUp(Rigidbody* b);

  int stepCount() const { return steps_; }
  size_t objectCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double accumulator_ = 0;
  int steps_ = 0;
};

}  // namespace ls
