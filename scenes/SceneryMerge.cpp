// Merges the static scenery of a mission place into a few meshes and bakes its light.
#include "scenes/SceneryMerge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/BakedLamp.h"
#include "platform/render/BakedLight.h"
#include "platform/render/LightBaker.h"
#include "platform/render/Mesh.h"

namespace ls {
namespace {
constexpr float kPatch = 30;
}  // namespace

void SceneryMerge::Merge(GameObject* world) {
  // The scenery never moves: a mesh with vertex colours per surface texture draws it in a few calls
  // instead of one call per block. The blocks keep their colliders; their own renderers are switched
  // off. The ground's grid has the first mesh of all, so the texture-less rest starts a part later.
  struct Group {
    std::string texture;
    Vec2 scale{1};
    int cellX = 0, cellZ = 0;  // the patch of ground it stands on, so what is out of view is not drawn
    std::shared_ptr<Mesh> mesh;
  };
  std::vector<Group> groups;
  std::vector<MeshRenderer*> baked;
  int part = 0;
  auto flush = [&](Group& grp) {
    if (!grp.mesh || grp.mesh->positions.empty()) return;
    GameObject* g = GameObject::Create(
        part == 0 ? std::string("SceneryMesh") : "SceneryMesh" + std::to_string(part), world->transform());
    auto* mr = g->AddComponent<MeshRenderer>();
    mr->mesh = grp.mesh;
    mr->material.unlit = true;  // its light is in its colours
    mr->material.texture = grp.texture;
    mr->material.textureScale = grp.scale;
    baked.push_back(mr);
    ++part;
    grp.mesh.reset();
  };
  Mat4 toWorld = glm::inverse(world->transform()->localToWorldMatrix());
  auto baker = std::make_shared<LightBaker>();
  for (MeshRenderer* r : world->GetComponentsInChildren<MeshRenderer>(true)) {
    if (!r->mesh) continue;
    Mat4 m = toWorld * r->transform()->localToWorldMatrix();
    bool glows = r->material.emission != Vec3(0);
    if (!r->material.transparent) baker->AddBox(m, r->mesh->boundsMin(), r->mesh->boundsMax());
    // Glowing and see-through pieces keep their own renderers (and the renderer's light).
    if (r->material.transparent || glows) continue;
    // Pieces are grouped by surface and by a patch of kPatch metres of ground under their middle: the
    // renderer leaves out patches outside the view, whose vertices would cost the same as the rest.
    Vec3 mid = Vec3(m * Vec4((r->mesh->boundsMin() + r->mesh->boundsMax()) * 0.5f, 1));
    Vec3 span = r->mesh->boundsMax() - r->mesh->boundsMin();
    bool huge = std::max(span.x, span.z) > kPatch;  // the ground and the like stay whole
    int cx = huge ? 1 << 20 : static_cast<int>(std::floor(mid.x / kPatch));
    int cz = huge ? 1 << 20 : static_cast<int>(std::floor(mid.z / kPatch));
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.texture == r->material.texture && g.scale == r->material.textureScale && g.cellX == cx &&
             g.cellZ == cz;
    });
    if (it == groups.end())
      it = groups.insert(groups.end(), {r->material.texture, r->material.textureScale, cx, cz, nullptr});
    if (it->mesh && it->mesh->positions.size() + r->mesh->positions.size() > 60000) flush(*it);
    if (!it->mesh) {
      it->mesh = std::make_shared<Mesh>();
      it->mesh->name = "scenery";
    }
    it->mesh->Append(*r->mesh, m, r->material.color);
    r->SetEnabled(false);
  }
  for (Group& g : groups) flush(g);

  LightBaker::Sky sky;
  sky.ambient = RenderSettings::ambientColor;
  sky.sunColor = Vec3(0);
  if (Light* sun = FindObjectOfType<Light>(); sun && sun->enabled()) {
    sky.sunDirection = sun->transform()->forward();
    sky.sunColor = sun->color * sun->intensity;
  }
  for (BakedLamp* lamp : world->GetComponentsInChildren<BakedLamp>(true))
    sky.lamps.push_back({Vec3(toWorld * Vec4(lamp->transform()->position(), 1)), lamp->color, lamp->range});
  for (MeshRenderer* r : baked) baker->Bake(*r->mesh, sky);
  // Kept for what moves through the scenery: it takes the light of where it stands from the same boxes.
  auto* kept = world->AddComponent<BakedLight>();
  kept->baker = std::move(baker);
  kept->sky = std::move(sky);
}

}  // namespace ls
