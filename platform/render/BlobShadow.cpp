// The blob shadow: a flat quad with the "blob" texture, blended over the ground.
#include "platform/render/BlobShadow.h"

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

GameObject* BlobShadow::Attach(GameObject* owner, float radius) {
  GameObject* g = GameObject::Create("BlobShadow", owner->transform());
  g->layer = owner->layer;
  g->transform()->localPosition = Vec3(0, 0.03f, 0);  // just above the ground, clear of its depth
  auto* r = g->AddComponent<MeshRenderer>();
  r->mesh = meshes::Plane(radius * 2, radius * 2);
  r->castShadows = false;
  r->material.texture = "blob";
  r->material.textureScale = Vec2(0.5f / radius);  // the plane's uvs run in metres
  r->material.color = {0, 0, 0, 0.5f};
  r->material.unlit = true;
  r->material.transparent = true;
  return g;
}

}  // namespace ls
