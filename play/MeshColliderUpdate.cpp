// Pose to collision shape.
#include "play/MeshColliderUpdate.h"

#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"

namespace ls {

// Copies a skinned model's pose into its mesh collider through the two components that Awake looks
// up once.
void MeshColliderUpdate::Awake() {
  meshRenderer = GetComponent<SkinnedMeshRenderer>();
  collider = GetComponent<MeshCollider>();
}

void MeshColliderUpdate::UpdateCollider() {
  SkinnedMeshRenderer* smr = meshRenderer.get();
  MeshCollider* mc = collider.get();
  if (!smr || !mc) return;
  auto baked = std::make_shared<Mesh>();
  if (!smr->Bake(*baked)) return;
  // The bake comes first, so a failed one leaves the collider's present shape untouched.
  mc->SetSharedMesh(nullptr);
  mc->SetSharedMesh(baked);
}

}  // namespace ls
