// Transform tree and pose arithmetic.
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace ls {

// Keeps the object tree and turns local poses into world poses and back. The local fields are what
// is stored; World() combines them with the parent's world pose and keeps the result until
// something it depends on changes. World-space setters convert through the parent and write only
// local fields, so they need not mark anything stale. SetParent and DetachFromParent keep parent_
// and the parent's children_ in step.
Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  owner_->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
  // Read before detaching, because these values depend on the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  owner_->RefreshActiveInHierarchy();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Undoes the new parent's scale per axis: world scale 6 under a parent scale of 2 gives local
    // 3. An axis where the parent is 0 cannot be divided, so it takes the world value.
    localScale =
        Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  // Told last, when tree and pose are final, along with the active state from before the move.
  if (Engine* e = Engine::Current()) e->OnReparented(owner_, wasActive);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      // The first match is final: if it lacks the rest of the path, a later sibling of the same
      // name is not tried.
      if (c->owner_->name == part && !c->owner_->destroyRequested()) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The size no longer counts this transform: moving A in A, B, C to index 5 clamps to 2 and gives
  // B, C, A.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to bring the large index down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

namespace {
// Shared by all transforms, so no two results carry the same stamp; the first one given is 1,
// leaving 0 for "never worked out".
uint64_t g_worldStamp = 0;

template <class T>
bool SameBits(const T& a, const T& b) {
  // Comparing bits lets a NaN match itself, so such a pose is still kept. 0 and -0 differ, which
  // costs only a recalculation.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Transform::WorldPose& Transform::World() const {
  WorldPose& w = world_;
  // Brings the ancestors up to date first, root downwards. A changed ancestor gets a new stamp,
  // which then fails the check in each transform below it.
  const WorldPose* up = parent_ ? &parent_->World() : nullptr;
  if (w.stamp != 0 && w.parent == parent_ && (!up || up->stamp == w.parentStamp) &&
      SameBits(w.localPosition, localPosition) && SameBits(w.localRotation, localRotation) &&
      SameBits(w.localScale, localScale))
    return w;
  // Translation * rotation * scale, written out: the same values without two full matrix products.
  Mat4 local = glm::mat4_cast(localRotation);
  local[0] *= localScale.x;
  local[1] *= localScale.y;
  local[2] *= localScale.z;
  local[3] = Vec4(localPosition, 1);
  w.matrix = up ? up->matrix * local : local;
  // Normalised at each level so that rounding errors do not build up down a deep tree.
  w.rotation = up ? glm::normalize(up->rotation * localRotation) : localRotation;
  // A plain product per axis; skew from a rotated child under an uneven scale shows only in the
  // matrix.
  w.scale = up ? up->scale * localScale : localScale;
  w.parent = parent_;
  w.parentStamp = up ? up->stamp : 0;
  w.localPosition = localPosition;
  w.localRotation = localRotation;
  w.localScale = localScale;
  w.stamp = ++g_worldStamp;
  return w;
}

Mat4 Transform::localToWorldMatrix() const { return World().matrix; }

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  if (!parent_) return localPosition;
  return Vec3(parent_->World().matrix * Vec4(localPosition, 1));
}

void Transform::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const { return parent_ ? World().rotation : localRotation; }

void Transform::SetRotation(Quat world) {
  // World() forms parent * local, so the parent's inverse goes on the left to recover the local
  // rotation.
  localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
}

Vec3 Transform::lossyScale() const { return parent_ ? World().scale : localScale; }

void Transform::GetWorldPose(Vec3& position, Quat& rotation, Vec3& scale) const {
  if (!parent_) {
    position = localPosition;
    rotation = localRotation;
    scale = localScale;
    return;
  }
  const WorldPose& w = World();  // the parent's kept pose is current after this
  position = Vec3(parent_->world_.matrix * Vec4(localPosition, 1));
  rotation = w.rotation;
  scale = w.scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(World().matrix * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::Translate(Vec3 delta, Space space) {
  // The delta is rotated but not scaled, so its length is in world units in both spaces.
  if (space == Space::Self) delta = rotation() * delta;
  SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  Quat r = math::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    localRotation = glm::normalize(localRotation * r);
  else
    SetRotation(r * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat r = math::AngleAxis(degrees, axis);
  // Turns the offset from the point and adds it back, so the distance to the point is kept.
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 d = worldTarget - position();
  // A target at the same place gives no direction to face, so the rotation stays as it was.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(math::LookRotation(d, up));
}

}  // namespace ls
