// Colliders join the world of the running engine while enabled on an active object.
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ls {

// Ties a collider's lifetime to the physics world: it registers on enable, leaves on disable or
// destruction, and reports shape changes by a counter and a call to the world. The weak pointer
// lets the world end first.
bool Collider::SetCenter(Vec3 c) {
  if (!math::IsFinite(c)) {
    Log::Warning("physics: refused a non-finite collider centre on " + gameObject()->name);
    return false;
  }
  center_ = c;
  ShapeChanged();
  return true;
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody>(); }

void Collider::OnEnable() {
  auto w = PhysicsWorld::Current();
  if (!w) return;
  world_ = w;
  w->AddCollider(this);
}

void Collider::OnDisable() {
  if (auto w = world_.lock()) w->RemoveCollider(this);
  world_.reset();
}

Collider::~Collider() {
  // Covers a collider destroyed while still registered, since the world holds raw pointers to it.
  // After OnDisable world_ is empty and this does nothing.
  if (auto w = world_.lock()) w->RemoveCollider(this);
}

void Collider::ShapeChanged() {
  ++shapeVersion_;
  if (auto w = world_.lock()) w->MarkShapeDirty(this);
}

}  // namespace ls
