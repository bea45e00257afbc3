// A body moved by the physics world: mass, gravity, kinematic flag, per-axis freezes, forces.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class PhysicsWorld;

// Freezes of world position and rotation axes; they combine as flags.
enum RigidbodyConstraints : uint32_t {
  ConstraintsNone = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
 public:
  // A kinematic body follows its transform and pushes dynamic ones; a dynamic body is moved by the
  // world and its transform is written back after each step.
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0;
  float friction = 0.5f;

  float mass() const { return mass_; }
  // Zero, negative or non-finite masses are refused with a log line.
  bool SetMass(float m);
  uint32_t constraints() const { return constraints_; }
  // Takes effect at once: frozen axes also lose their velocity.
  void SetConstraints(uint32_t flags);

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 v);
  // Non-finite forces are refused with a log line.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Moves the body and its transform; non-finite poses are refused with a log line.
  bool MovePosition(Vec3 position);
  bool MoveRotation(Quat rotation);
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1;
  uint32_t constraints_ = ConstraintsNone;
  // Values set while the body is not yet in the world.
  Vec3 pendingVelocity_{0};
  Vec3 pendingAngular_{0};
  Vec3 pendingForce_{0};
  Vec3 pendingImpulse_{0};
  std::weak_ptr<PhysicsWorld> world_;
};

}  // namespace ls
