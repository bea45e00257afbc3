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

std::vector<EnemyFigure::Part> EnemyFigure::Parts(const FigureDress& d) {
  Vec4 torso = d.coat ? d.coatColor : d.jacket;
  Vec4 belt(0.1f, 0.09f, 0.08f, 1);
  std::vector<Part> parts = {
      {"Pelvis", kHips, {0, 0.95f, 0}, {0.36f, 0.2f, 0.22f}, d.trousers},
      {"Torso", kSpine, {0, 1.28f, 0}, {0.42f, 0.42f, 0.24f}, torso},
      {"Belt", kHips, {0, 1.06f, 0}, {0.38f, 0.05f, 0.25f}, belt},
      {"Head", kHead, {0, 1.67f, 0}, {0.2f, 0.25f, 0.22f}, d.skin},
  };
  // A vest reads as a darker block over the chest; under a coat it would not show.
  if (!d.coat)
    parts.push_back({"Vest", kSpine, {0, 1.3f, 0}, {0.44f, 0.32f, 0.27f}, d.vest});
  else
    parts.push_back({"CoatSkirt", kHips, {0, 0.8f, 0}, {0.44f, 0.5f, 0.28f}, d.coatColor});
  if (d.headgear == FigureDress::Headgear::Helmet) {
    parts.push_back({"Helmet", kHead, {0, 1.8f, 0}, {0.27f, 0.12f, 0.29f}, d.hat});
    parts.push_back(
        {"HelmetRim", kHead, {0, 1.75f, 0}, {0.3f, 0.03f, 0.32f}, d.hat * Vec4(0.8f, 0.8f, 0.8f, 1)});
  } else {
    parts.push_back({"Cap", kHead, {0, 1.8f, 0}, {0.22f, 0.07f, 0.24f}, d.hat});
    parts.push_back(
        {"CapBrim", kHead, {0, 1.775f, 0.15f}, {0.2f, 0.02f, 0.1f}, d.hat * Vec4(0.7f, 0.7f, 0.7f, 1)});
  }
  for (float side : {-1.0f, 1.0f}) {
    int arm = side < 0 ? kArmL : kArmR, leg = side < 0 ? kLegL : kLegR;
    const char* s = side < 0 ? "L" : "R";
    parts.push_back({std::string("Sleeve") + s, arm, {0.28f * side, 1.18f, 0}, {0.12f, 0.62f, 0.13f}, torso});
    parts.push_back({std::string("Hand") + s, arm, {0.28f * side, 0.83f, 0}, {0.09f, 0.09f, 0.09f}, d.skin});
    parts.push_back(
        {std::string("Leg") + s, leg, {0.11f * side, 0.55f, 0}, {0.15f, 0.76f, 0.17f}, d.trousers});
    parts.push_back(
        {std::string("Boot") + s, leg, {0.11f * side, 0.09f, 0.03f}, {0.15f, 0.18f, 0.26f}, d.boots});
  }
  // The rifle lies along the right arm from the hand down, so raising the arm to aim brings it level:
  // the magazine on the arm's back (below when aiming), the scope on its front (above).
  const float x = 0.25f;
  parts.push_back({"RifleStock", kArmR, {x, 1.03f, 0.02f}, {0.05f, 0.22f, 0.11f}, d.rifleStock});
  parts.push_back({"RifleReceiver", kArmR, {x, 0.77f, 0.02f}, {0.06f, 0.3f, 0.08f}, d.rifleMetal});
  parts.push_back({"RifleBarrel", kArmR, {x, 0.44f, 0.02f}, {0.03f, 0.36f, 0.03f}, d.rifleMetal});
  parts.push_back({"RifleMagazine", kArmR, {x, 0.76f, -0.07f}, {0.04f, 0.07f, 0.1f}, d.rifleMetal});
  parts.push_back({"RifleScope", kArmR, {x, 0.78f, 0.09f}, {0.045f, 0.2f, 0.045f}, d.rifleMetal});
  return parts;
}

SkinnedMeshRenderer* EnemyFigure::Build(GameObject* root, int detail, const FigureDress& dress) {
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
  // Joints bend smoothly where a limb meets the body: sleeves share weight with the spine near the
  // shoulder, legs with the hips near the groin. Only the head and limbs are rounded at detail > 0.
  for (const Part& p : Parts(dress)) {
    bool limb = p.name.rfind("Sleeve", 0) == 0 || p.name.rfind("Leg", 0) == 0;
    bool round = p.name == "Head";
    int parent =
        p.bone == kArmL || p.bone == kArmR ? kSpine : (p.bone == kLegL || p.bone == kLegR ? kHips : -1);
    auto piece = (limb || round) ? PartMesh(detail, p.size, round) : meshes::Box(p.size);
    AddPart(*mesh, weights, *piece, p.center, p.bone, limb ? parent : -1, limb ? 0.1f : 0, p.color);
  }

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
