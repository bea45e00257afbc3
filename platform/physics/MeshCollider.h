// A triangle-mesh shape taken from a mesh; for static and kinematic objects.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"

namespace ls {

struct Mesh;

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  // Setting a mesh (or null to clear) makes the world rebuild the shape from its triangles.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool Describe(Vec3 worldScale, ShapeDesc& out) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace ls
