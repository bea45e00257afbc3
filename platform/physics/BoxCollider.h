// An axis-aligned box in the object's local space.
#pragma once

#include "platform/physics/Collider.h"

namespace ls {

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  // Sizes with a zero, negative or non-finite side are refused with a log line.
  bool SetSize(Vec3 s);
  bool Describe(Vec3 worldScale, ShapeDesc& out) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace ls
