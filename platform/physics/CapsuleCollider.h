// An upright capsule (along local y) in the object's local space.
#pragma once

#include "platform/physics/Collider.h"

namespace ls {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  // End-to-end height, at least twice the radius.
  float height() const { return height_; }
  // Zero, negative or non-finite values are refused with a log line.
  bool SetRadius(float r);
  bool SetHeight(float h);
  bool Describe(Vec3 worldScale, ShapeDesc& out) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
};

}  // namespace ls
