// Box shape sizes, checked when set.
#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ls {

// Keeps a box size that is finite and positive on each axis and scales it into world half extents
// on request; a refused size leaves the old one in place.
bool BoxCollider::SetSize(Vec3 s) {
  if (!math::IsFinite(s) || s.x <= 0 || s.y <= 0 || s.z <= 0) {
    Log::Warning("physics: refused a box collider size without volume on " + gameObject()->name);
    return false;
  }
  size_ = s;
  ShapeChanged();
  return true;
}

bool BoxCollider::Describe(Vec3 worldScale, ShapeDesc& out) const {
  Vec3 half = glm::abs(size_ * worldScale) * 0.5f;
  // The negated test also catches NaN. A size of 2 at scale -3 gives a half extent of 3.
  if (!(half.x > 0 && half.y > 0 && half.z > 0)) return false;
  out.type = ShapeType::Box;
  out.halfExtents = half;
  return true;
}

}  // namespace ls
