// Capsule sizes, checked when set; x and z scale the radius, y the height.
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ls {

// Holds a capsule's radius and height and turns them into world units on request; a refused value
// leaves the old one and does not count as a shape change.
bool CapsuleCollider::SetRadius(float r) {
  if (!std::isfinite(r) || r <= 0) {
    Log::Warning("physics: refused a capsule collider radius without size on " + gameObject()->name);
    return false;
  }
  radius_ = r;
  ShapeChanged();
  return true;
}

bool CapsuleCollider::SetHeight(float h) {
  if (!std::isfinite(h) || h <= 0) {
    Log::Warning("physics: refused a capsule collider height without size on " + gameObject()->name);
    return false;
  }
  height_ = h;
  ShapeChanged();
  return true;
}

bool CapsuleCollider::Describe(Vec3 worldScale, ShapeDesc& out) const {
  Vec3 s = glm::abs(worldScale);
  float r = radius_ * std::max(s.x, s.z);
  // The two caps alone take 2 * r, so the height cannot be less: radius 0.5 at x scale 4 gives r =
  // 2, and a height of 2 becomes 4.
  float h = std::max(height_ * s.y, 2 * r);
  if (!(r > 0) || !(h > 0)) return false;
  out.type = ShapeType::Capsule;
  out.radius = r;
  out.height = h;
  return true;
}

}  // namespace ls
