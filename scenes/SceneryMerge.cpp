// Merges the static scenery of a mission place into a few meshes and bakes its light.
#include "scenes/SceneryMerge.h"

#include "platform/engine/Runtime.h"
#include "platform/render/BakedLamp.h"
#include "platform/render/LightBaker.h"
#include "platform/render/Mesh.h"

namespace ls {

void SceneryMerge::Merge(GameObject* world) {
  // The scenery never moves: one mesh with vertex colours draws it in a call or two instead of one
  // call per block. The blocks keep their colliders; their own renderers are switched off.
  GameObject* merged = GameObject::Create("SceneryMesh", world->transform());
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  mesh->name = "scenery";
  int part = 0;
  std::vector<MeshRenderer*> baked;
  auto flush = [&] {
    if (mesh->positions.empty()) return;
    GameObject* g =
        part == 0 ? merged : GameObject::Create("SceneryMesh" + std::to_string(part), world->transform());
    auto* mr = g->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    mr->material.unlit = true;  // its light is in its colours
    baked.push_back(mr);
    ++part;
    mesh = std::make_shared<Mesh>();
    mesh->name = "scenery";
  };
  Mat4 toWorld = glm::inverse(world->transform()->localToWorldMatrix());
  LightBaker baker;
  for (MeshRenderer* r : world->GetComponentsInChildren<MeshRenderer>(true)) {
    if (!r->mesh || r->gameObject() == merged) continue;
    Mat4 m = toWorld * r->transform()->localToWorldMatrix();
    bool glows = r->material.emission != Vec3(0);
    if (!r->material.transparent) baker.AddBox(m, r->mesh->boundsMin(), r->mesh->boundsMax());
    // Glowing and textured pieces keep their own renderers (and the renderer's light).
    if (r->material.transparent || !r->material.texture.empty() || glows) continue;
    if (mesh->positions.size() + r->mesh->positions.size() > 60000) flush();
    mesh->Append(*r->mesh, m, r->material.color);
    r->SetEnabled(false);
  }
  flush();

  LightBaker::Sky sky;
  sky.ambient = RenderSettings::ambientColor;
  sky.sunColor = Vec3(0);
  if (Light* sun = FindObjectOfType<Light>(); sun && sun->enabled()) {
    sky.sunDirection = sun->transform()->forward();
    sky.sunColor = sun->color * sun->intensity;
  }
  for (BakedLamp* lamp : world->GetComponentsInChildren<BakedLamp>(true))
    sky.lamps.push_back({Vec3(toWorld * Vec4(lamp->transform()->position(), 1)), lamp->color, lamp->range});
  for (MeshRenderer* r : baked) baker.Bake(*r->mesh, sky);
}

}  // namespace ls
