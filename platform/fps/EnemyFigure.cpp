// Figure proportions are in metres with the root at the feet; the mesh is authored in the bind pose.
#include "platform/fps/EnemyFigure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

namespace {

struct BoneDef {
  const char* path;
  const char* parentPath;
  Vec3 local;
};

const BoneDef kBones[] = {
    {"Hips", "", {0, 0.95f, 0}},
    {"Hips/Spine", "Hips", {0, 0.15f, 0}},
    {"Hips/Spine/Head", "Hips/Spine", {0, 0.5f, 0}},
    {"Hips/Spine/ArmL", "Hips/Spine", {-0.26f, 0.38f, 0}},
    {"Hips/Spine/ArmR", "Hips/Spine", {0.26f, 0.38f, 0}},
    {"Hips/LegL", "Hips", {-0.11f, -0.02f, 0}},
    {"Hips/LegR", "Hips", {0.11f, -0.02f, 0}},
};
enum Bone { kHips, kSpine, kHead, kArmL, kArmR, kLegL, kLegR };

std::shared_ptr<Mesh> PartMesh(int detail, Vec3 size, bool round) {
  if (detail <= 0) return meshes::Box(size);
  if (round) return meshes::Sphere(size.x * 0.5f, detail, std::max(4, detail / 2));
  auto c = meshes::Cylinder(0.5f, 1, detail);
  // Unit cylinder scaled into the part's box.
  for (auto& p : c->positions) p *= size;
  c->Touch();  // its coarser forms are of the unit cylinder
  return c;
}

// Appends a part weighted to `bone`; vertices within `blend` of the part's top share weight with
// `parent`, so joints bend smoothly.
void AddPart(Mesh& mesh, std::vector<BoneWeight>& weights, const Mesh& part, Vec3 center, int bone,
             int parent, float blend, Vec4 color) {
  size_t first = mesh.positions.size();
  mesh.Append(part, glm::translate(Mat4(1), center), color);
  float top = center.y + part.boundsMax().y;
  for (size_t i = first; i < mesh.positions.size(); ++i) {
    BoneWeight w;
    w.bone = {bone, parent, 0, 0};
    float d = top - mesh.positions[i].y;
    float share = (blend > 0 && parent >= 0 && d < blend) ? 0.5f * (1 - d / blend) : 0;
    w.weight = {1 - share, share, 0, 0};
    if (parent < 0) w.bone[1] = 0;
    weights.push_back(w);
  }
}

}  // namespace

const std::vector<std::string>& EnemyFigure::BonePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p;
    for (const BoneDef& b : kBones) p.push_back(b.path);
    return p;
  }();
  return paths;
}

SkinnedMeshRenderer* EnemyFigure::Build(GameObject* root, int detail, Vec4 color) {
  std::vector<Transform*> bones;
  for (const BoneDef& b : kBones) {
    Transform* parent = b.parentPath[0] ? root->transform()->Find(b.parentPath) : root->transform();
    std::string path = b.path;
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    GameObject* g = GameObject::Create(name, parent);
    g->layer = root->layer;
    g->transform()->localPosition = b.local;
    bones.push_back(g->transform());
  }

  auto mesh = std::make_shared<Mesh>();
  mesh->name = "EnemyFigure";
  std::vector<BoneWeight> weights;
  Vec4 skin(0.85f, 0.68f, 0.55f, 1), dark(0.15f, 0.15f, 0.15f, 1);
  // Bind pose positions in the root's space.
  AddPart(*mesh, weights, *PartMesh(detail, {0.38f, 0.22f, 0.24f}, false), {0, 0.95f, 0}, kHips, -1, 0,
          color);
  AddPart(*mesh, weights, *PartMesh(detail, {0.46f, 0.58f, 0.26f}, false), {0, 1.3f, 0}, kSpine, kHips, 0,
          color);
  AddPart(*mesh, weights, *PartMesh(detail, {0.24f, 0.27f, 0.24f}, true), {0, 1.72f, 0}, kHead, kSpine, 0,
          skin);
  AddPart(*mesh, weights, *PartMesh(detail, {0.12f, 0.62f, 0.12f}, false), {-0.28f, 1.18f, 0}, kArmL, kSpine,
          0.1f, color);
  AddPart(*mesh, weights, *PartMesh(detail, {0.12f, 0.62f, 0.12f}, false), {0.28f, 1.18f, 0}, kArmR, kSpine,
          0.1f, color);
  AddPart(*mesh, weights, *PartMesh(detail, {0.16f, 0.92f, 0.16f}, false), {-0.11f, 0.47f, 0}, kLegL, kHips,
          0.12f, dark);
  AddPart(*mesh, weights, *PartMesh(detail, {0.16f, 0.92f, 0.16f}, false), {0.11f, 0.47f, 0}, kLegR, kHips,
          0.12f, dark);
  // The rifle rides the right hand.
  AddPart(*mesh, weights, *meshes::Box({0.06f, 0.09f, 0.7f}), {0.28f, 0.9f, 0.22f}, kArmR, -1, 0, dark);

  GameObject* model = GameObject::Create("Model", root->transform());
  model->layer = root->layer;
  auto* mr = model->AddComponent<MeshRenderer>();
  mr->material.color = Vec4(1);
  auto* smr = model->AddComponent<SkinnedMeshRenderer>();
  smr->sharedMesh = mesh;
  smr->weights = std::move(weights);
  smr->SetBones(bones);
  return smr;
}

std::vector<std::shared_ptr<AnimationClip>> EnemyFigure::Clips() {
  using math::Euler;
  std::vector<std::shared_ptr<AnimationClip>> clips;

  auto idle = std::make_shared<AnimationClip>("idle", 2.0f, true);
  idle->AddRotationKey("Hips/Spine", 0, Euler(0, 0, 0));
  idle->AddRotationKey("Hips/Spine", 1, Euler(3, 0, 0));
  idle->AddRotationKey("Hips/Spine", 2, Euler(0, 0, 0));
  idle->AddRotationKey("Hips/Spine/ArmR", 0, Euler(-20, 0, 0));
  idle->AddRotationKey("Hips/Spine/ArmL", 0, Euler(-10, 0, 0));
  clips.push_back(idle);

  auto walk = std::make_shared<AnimationClip>("walk", 1.0f, true);
  for (float t : {0.0f, 0.5f, 1.0f}) {
    float s = (t == 0.5f) ? -1.0f : 1.0f;
    walk->AddRotationKey("Hips/LegL", t, Euler(25 * s, 0, 0));
    walk->AddRotationKey("Hips/LegR", t, Euler(-25 * s, 0, 0));
    walk->AddRotationKey("Hips/Spine/ArmL", t, Euler(-20 * s, 0, 0));
    walk->AddRotationKey("Hips/Spine/ArmR", t, Euler(-30, 0, 0));
  }
  clips.push_back(walk);

  auto aim = std::make_shared<AnimationClip>("aim", 0.3f, false);
  aim->AddRotationKey("Hips/Spine/ArmR", 0, Euler(-30, 0, 0));
  aim->AddRotationKey("Hips/Spine/ArmR", 0.3f, Euler(-85, 0, 0));
  aim->AddRotationKey("Hips/Spine/ArmL", 0, Euler(-10, 0, 0));
  aim->AddRotationKey("Hips/Spine/ArmL", 0.3f, Euler(-75, 35, 0));
  aim->AddRotationKey("Hips/LegL", 0, Euler(0, 0, 0));
  aim->AddRotationKey("Hips/LegR", 0, Euler(0, 0, 0));
  clips.push_back(aim);

  auto fire = std::make_shared<AnimationClip>("fire", 0.2f, false);
  fire->AddRotationKey("Hips/Spine/ArmR", 0, Euler(-85, 0, 0));
  fire->AddRotationKey("Hips/Spine/ArmR", 0.06f, Euler(-97, 0, 0));
  fire->AddRotationKey("Hips/Spine/ArmR", 0.2f, Euler(-85, 0, 0));
  fire->AddRotationKey("Hips/Spine/ArmL", 0, Euler(-75, 35, 0));
  clips.push_back(fire);

  auto hit = std::make_shared<AnimationClip>("hit", 0.4f, false);
  hit->AddRotationKey("Hips/Spine", 0, Euler(0, 0, 0));
  hit->AddRotationKey("Hips/Spine", 0.1f, Euler(-15, 10, 0));
  hit->AddRotationKey("Hips/Spine", 0.4f, Euler(0, 0, 0));
  clips.push_back(hit);

  // Falls backwards and stays down.
  auto death = std::make_shared<AnimationClip>("death", 1.2f, false);
  death->AddPositionKey("Hips", 0, {0, 0.95f, 0});
  death->AddPositionKey("Hips", 0.5f, {0, 0.55f, -0.2f});
  death->AddPositionKey("Hips", 1.2f, {0, 0.18f, -0.5f});
  death->AddRotationKey("Hips", 0, Euler(0, 0, 0));
  death->AddRotationKey("Hips", 1.2f, Euler(-85, 0, 0));
  death->AddRotationKey("Hips/Spine", 0, Euler(-15, 0, 0));
  death->AddRotationKey("Hips/Spine", 1.2f, Euler(0, 0, 0));
  death->AddRotationKey("Hips/LegL", 1.2f, Euler(15, 0, 0));
  death->AddRotationKey("Hips/LegR", 1.2f, Euler(10, 0, 0));
  death->AddRotationKey("Hips/Spine/ArmR", 1.2f, Euler(-150, 0, 20));
  death->AddRotationKey("Hips/Spine/ArmL", 1.2f, Euler(-150, 0, -20));
  clips.push_back(death);
  return clips;
}

}  // namespace ls
