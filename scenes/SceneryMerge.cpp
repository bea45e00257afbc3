// Merges the static scenery of a mission place into a few meshes.
#include "scenes/SceneryMerge.h"

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

void SceneryMerge::Merge(GameObject* world) {
  // The scenery never moves: one mesh with vertex colours draws it in a call or two instead of one
  // call per block. The blocks keep their colliders; their own renderers are switched off.
  GameObject* merged = GameObject::Create("SceneryMesh", world->transform());
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  mesh->name = "scenery";
  int part = 0;
  auto flush = [&] {
    if (mesh->positions.empty()) return;
    GameObject* g =
        part == 0 ? merged : GameObject::Create("SceneryMesh" + std::to_string(part), world->transform());
    auto* mr = g->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    ++part;
    mesh = std::make_shared<Mesh>();
    mesh->name = "scenery";
  };
  Mat4 toWorld = glm::inverse(world->transform()->localToWorldMatrix());
  for (MeshRenderer* r : world->GetComponentsInChildren<MeshRenderer>(true)) {
    if (!r->mesh || r->gameObject() == merged || r->material.transparent || !r->material.texture.empty())
      continue;
    if (mesh->positions.size() + r->mesh->positions.size() > 60000) flush();
    mesh->Append(*r->mesh, toWorld * r->transform()->localToWorldMatrix(), r->material.color);
    r->SetEnabled(false);
  }
  flush();
}

}  // namespace ls
