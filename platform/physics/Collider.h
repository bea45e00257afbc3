// Base of the collision shapes: a trigger flag and a centre in the object's local space.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;
class PhysicsWorld;
class Rigidbody;

enum class ShapeType { Box, Sphere, Capsule, Mesh };

// What the world builds a shape from, already scaled into world units.
struct ShapeDesc {
  ShapeType type = ShapeType::Box;
  Vec3 halfExtents{0};  // box
  float radius = 0;     // sphere, capsule
  float height = 0;     // capsule, end to end
  Vec3 scale{1};        // mesh
  std::shared_ptr<const Mesh> mesh;
  uint64_t meshVersion = 0;
  bool operator==(const ShapeDesc& o) const {
    return type == o.type && halfExtents == o.halfExtents && radius == o.radius && height == o.height &&
           scale == o.scale && mesh == o.mesh && meshVersion == o.meshVersion;
  }
};

class Collider : public Component {
 public:
  // A trigger reports overlaps and blocks nothing.
  bool isTrigger = false;

  Vec3 center() const { return center_; }
  // Non-finite centres are refused with a log line.
  bool SetCenter(Vec3 c);

  // The body this collider belongs to: a Rigidbody on the same object.
  Rigidbody* attachedRigidbody() const;
  // The shape with the object's world scale applied; false when it has no size to collide with.
  virtual bool Describe(Vec3 worldScale, ShapeDesc& out) const = 0;
  // Counts shape changes, so the world can skip describing a shape that cannot have changed.
  uint64_t shapeVersion() const { return shapeVersion_; }

  // Joins the world when enabled on an active object, leaves it when disabled or destroyed.
  void OnEnable() override;
  void OnDisable() override;
  ~Collider() override;

 protected:
  // Shape fields changed: the world rebuilds the shape before the next step or query.
  void ShapeChanged();

 private:
  Vec3 center_{0};
  uint64_t shapeVersion_ = 0;
  std::weak_ptr<PhysicsWorld> world_;
};

}  // namespace ls
