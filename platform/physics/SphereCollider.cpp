// Sphere radii, checked when set; the largest scale axis scales the radius.
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ls {

bool SphereCollider::SetRadius(float r) {
  if (!std::isfinite(r) || r <= 0) {
    Log::Warning("physics: refused a sphere collider radius without size on " + gameObject()->name);
    return false;
  }
  radius_ = r;
  ShapeChanged();
  return true;
}

bool SphereCollider::Describe(Vec3 worldScale, ShapeDesc& out) const {
  Vec3 s = glm::abs(worldScale);
  float r = radius_ * std::max({s.x, s.y, s.z});
  if (!(r > 0)) return false;
  out.type = ShapeType::Sphere;
  out.radius = r;
  return true;
}

}  // namespace ls
