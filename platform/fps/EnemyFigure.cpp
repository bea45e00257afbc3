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

const char* EnemyFigure::SideOf(Vec3 position, Vec3 forward, Vec3 from) {
  Vec3 d = from - position;
  Vec2 f(forward.x, forward.z), to(d.x, d.z);
  if (glm::length(f) < 1e-5f || glm::length(to) < 1e-5f) return "front";
  f = glm::normalize(f);
  to = glm::normalize(to);
  float ahead = glm::dot(f, to);
  float right = f.y * to.x - f.x * to.y;  // x right, z forward: right of the heading is positive
  if (std::abs(ahead) >= std::abs(right)) return ahead >= 0 ? "front" : "back";
  return right > 0 ? "right" : "left";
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

  // A flinch away from the hit and a fall that stays down, one of each per side the hit came from:
  // "front" is a hit from ahead of the figure, so it flinches and falls backwards.
  struct Side {
    const char* name;
    Vec3 away;    // the direction it is thrown, in the figure's own space
    Vec3 tilt;    // the hips' final Euler angles lying down
    Vec3 flinch;  // the spine's Euler angles at the height of the flinch
  };
  const Side sides[] = {
      {"front", {0, 0, -1}, {-84, 0, 0}, {-24, 0, 0}},
      {"back", {0, 0, 1}, {84, 0, 0}, {22, 0, 0}},
      {"left", {1, 0, 0}, {0, 0, -84}, {0, 0, -20}},
      {"right", {-1, 0, 0}, {0, 0, 84}, {0, 0, 20}},
  };
  for (const Side& s : sides) {
    auto hit = std::make_shared<AnimationClip>(std::string("hit_") + s.name, 0.4f, false);
    hit->AddPositionKey("Hips", 0, {0, 0.95f, 0});
    hit->AddPositionKey("Hips", 0.08f, Vec3(0, 0.93f, 0) + s.away * 0.1f);
    hit->AddPositionKey("Hips", 0.4f, {0, 0.95f, 0});
    hit->AddRotationKey("Hips/Spine", 0, Euler(0, 0, 0));
    hit->AddRotationKey("Hips/Spine", 0.08f, Euler(s.flinch));
    hit->AddRotationKey("Hips/Spine", 0.4f, Euler(0, 0, 0));
    hit->AddRotationKey("Hips/Spine/Head", 0.08f, Euler(s.flinch * 0.8f));
    hit->AddRotationKey("Hips/Spine/Head", 0.4f, Euler(0, 0, 0));
    hit->AddRotationKey("Hips/Spine/ArmL", 0.08f, Euler(-40, 0, -25));
    hit->AddRotationKey("Hips/Spine/ArmL", 0.4f, Euler(-10, 0, 0));
    hit->AddRotationKey("Hips/Spine/ArmR", 0.08f, Euler(-50, 0, 25));
    hit->AddRotationKey("Hips/Spine/ArmR", 0.4f, Euler(-30, 0, 0));
    clips.push_back(hit);

    // The knees give first, then the body goes over and lies flat, arms loose at its sides.
    auto death = std::make_shared<AnimationClip>(std::string("death_") + s.name, 1.0f, false);
    death->AddPositionKey("Hips", 0, {0, 0.95f, 0});
    death->AddPositionKey("Hips", 0.3f, Vec3(0, 0.7f, 0) + s.away * 0.15f);
    death->AddPositionKey("Hips", 0.75f, Vec3(0, 0.22f, 0) + s.away * 0.55f);
    death->AddPositionKey("Hips", 1.0f, Vec3(0, 0.16f, 0) + s.away * 0.6f);
    death->AddRotationKey("Hips", 0, Euler(0, 0, 0));
    death->AddRotationKey("Hips", 0.3f, Euler(s.tilt * 0.2f));
    death->AddRotationKey("Hips", 0.75f, Euler(s.tilt * 0.95f));
    death->AddRotationKey("Hips", 1.0f, Euler(s.tilt));
    death->AddRotationKey("Hips/Spine", 0, Euler(0, 0, 0));
    death->AddRotationKey("Hips/Spine", 0.3f, Euler(s.flinch));
    death->AddRotationKey("Hips/Spine", 1.0f, Euler(0, 0, 0));
    death->AddRotationKey("Hips/Spine/Head", 1.0f, Euler(0, s.away.x != 0 ? 0 : 35, s.away.x * 15));
    death->AddRotationKey("Hips/LegL", 0.3f, Euler(25, 0, 0));
    death->AddRotationKey("Hips/LegL", 1.0f, Euler(4, 0, -8));
    death->AddRotationKey("Hips/LegR", 0.3f, Euler(20, 0, 0));
    death->AddRotationKey("Hips/LegR", 1.0f, Euler(-3, 0, 10));
    death->AddRotationKey("Hips/Spine/ArmL", 0.3f, Euler(-30, 0, -40));
    // On its back or front the arms spread on the ground; on its side they lie before it.
    bool onSide = s.away.x != 0;
    // The upper arm of one lying on its side drapes over toward the ground.
    float drape = -s.tilt.z * 0.5f;
    death->AddRotationKey("Hips/Spine/ArmL", 1.0f, onSide ? Euler(-70, 0, drape) : Euler(-6, 0, -28));
    death->AddRotationKey("Hips/Spine/ArmR", 0.3f, Euler(-30, 0, 40));
    death->AddRotationKey("Hips/Spine/ArmR", 1.0f, onSide ? Euler(-80, 0, drape) : Euler(-10, 0, 34));
    clips.push_back(death);
  }
  return clips;
}

}  // namespace ls
