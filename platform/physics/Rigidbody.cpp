// Body settings and forces, passed to the world's body when it exists and kept until then.
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace ls {

// Keeps a body's settings locally and passes each change on to the world through a weak pointer,
// which OnEnable sets and OnDisable clears. The velocity getters ask the world first and fall back
// to the pending values when it is gone or does not hold the body.
bool Rigidbody::SetMass(float m) {
  if (!std::isfinite(m) || m <= 0) {
    Log::Warning("physics: refused a mass that is not positive on " + gameObject()->name);
    return false;
  }
  mass_ = m;
  if (auto w = world_.lock()) w->BodyChanged(this);
  return true;
}

void Rigidbody::SetConstraints(uint32_t flags) {
  // Bits outside the six axes are dropped: 0x83 is kept as 0x02, FreezePositionX.
  constraints_ = flags & FreezeAll;
  if (auto w = world_.lock()) w->BodyChanged(this);
}

Vec3 Rigidbody::velocity() const {
  Vec3 v, a;
  if (auto w = world_.lock(); w && w->GetVelocity(this, v, a)) return v;
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
  if (!math::IsFinite(v)) {
    Log::Warning("physics: refused a non-finite velocity on " + gameObject()->name);
    return;
  }
  pendingVelocity_ = v;
  if (auto w = world_.lock()) w->SetVelocity(this, &v, nullptr);
}

Vec3 Rigidbody::angularVelocity() const {
  Vec3 v, a;
  if (auto w = world_.lock(); w && w->GetVelocity(this, v, a)) return a;
  return pendingAngular_;
}

void Rigidbody::SetAngularVelocity(Vec3 v) {
  if (!math::IsFinite(v)) {
    Log::Warning("physics: refused a non-finite angular velocity on " + gameObject()->name);
    return;
  }
  pendingAngular_ = v;
  if (auto w = world_.lock()) w->SetVelocity(this, nullptr, &v);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!math::IsFinite(force)) {
    Log::Warning("physics: refused a non-finite force on " + gameObject()->name);
    return;
  }
  if (isKinematic) return;
  auto w = world_.lock();
  switch (mode) {
    case ForceMode::Force:
      if (w) w->ApplyForce(this, force, false);
      break;
    case ForceMode::Acceleration:
      // Multiplying by mass makes the result independent of it: acceleration 3 on mass 2 is passed
      // as force 6.
      if (w) w->ApplyForce(this, force * mass_, false);
      break;
    case ForceMode::Impulse:
      // If no body takes the impulse, it becomes pending velocity at once: 10 on mass 4 adds 2.5.
      if (!w || !w->ApplyForce(this, force, true)) pendingVelocity_ += force / mass_;
      break;
    case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
  }
}

bool Rigidbody::MovePosition(Vec3 position) {
  if (!math::IsFinite(position)) {
    Log::Warning("physics: refused a non-finite position on " + gameObject()->name);
    return false;
  }
  transform()->SetPosition(position);
  if (auto w = world_.lock()) w->Teleport(this, &position, nullptr);
  return true;
}

bool Rigidbody::MoveRotation(Quat rotation) {
  // A quaternion of almost no length has no direction, and normalizing it would divide by nearly
  // zero.
  if (!math::IsFinite(rotation) || glm::length(rotation) < 1e-6f) {
    Log::Warning("physics: refused a non-finite rotation on " + gameObject()->name);
    return false;
  }
  Quat r = glm::normalize(rotation);
  transform()->SetRotation(r);
  if (auto w = world_.lock()) w->Teleport(this, nullptr, &r);
  return true;
}

bool Rigidbody::IsSleeping() const {
  auto w = world_.lock();
  return w && w->IsSleeping(this);
}

void Rigidbody::WakeUp() {
  if (auto w = world_.lock()) w->WakeUp(this);
}

void Rigidbody::OnEnable() {
  auto w = PhysicsWorld::Current();
  if (!w) return;
  world_ = w;
  w->AddBody(this);
}

void Rigidbody::OnDisable() {
  if (auto w = world_.lock()) {
    Vec3 v, a;
    // Must come before RemoveBody, since the world reports velocities only for bodies it holds;
    // the saved values then answer the getters while disabled.
    if (w->GetVelocity(this, v, a)) {
      pendingVelocity_ = v;
      pendingAngular_ = a;
    }
    w->RemoveBody(this);
  }
  world_.reset();
}

Rigidbody::~Rigidbody() {
  // Does nothing after OnDisable or once the world is gone; otherwise it keeps the world from
  // holding a dead pointer.
  if (auto w = world_.lock()) w->RemoveBody(this);
}

}  // namespace ls
