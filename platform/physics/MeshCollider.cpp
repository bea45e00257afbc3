// Mesh shapes: the world rebuilds the triangle shape whenever the mesh or its version changes.
#include "platform/physics/MeshCollider.h"

#include "platform/render/Mesh.h"

namespace ls {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

bool MeshCollider::Describe(Vec3 worldScale, ShapeDesc& out) const {
  if (!mesh_ || mesh_->indices.size() < 3) return false;
  if (!(worldScale.x != 0 && worldScale.y != 0 && worldScale.z != 0)) return false;
  out.type = ShapeType::Mesh;
  out.mesh = mesh_;
  out.meshVersion = mesh_->version;
  out.scale = worldScale;
  return true;
}

}  // namespace ls
