// A sphere in the object's local space.
#pragma once

#include "platform/physics/Collider.h"

namespace ls {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  // Zero, negative or non-finite radii are refused with a log line.
  bool SetRadius(float r);
  bool Describe(Vec3 worldScale, ShapeDesc& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace ls
