// Effect objects are plain meshes that destroy themselves; nothing here touches physics.
#include "platform/fps/HitEffects.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

std::function<bool()> HitEffects::bloodActive;

namespace {
// The next game tells its blood setting again.
const ProcessState::Part kResetBlood{[] { HitEffects::bloodActive = nullptr; }};
}  // namespace

bool HitEffects::BloodActive() { return bloodActive ? bloodActive() : true; }

namespace {

GameObject* Piece(const char* name, std::shared_ptr<Mesh> mesh, Vec4 color, double life, bool unlit = true) {
  GameObject* g = GameObject::Create(name);
  auto* mr = g->AddComponent<MeshRenderer>();
  mr->mesh = std::move(mesh);
  mr->material.color = color;
  mr->material.unlit = unlit;
  mr->castShadows = false;
  Destroy(g, life);
  return g;
}

}  // namespace

GameObject* HitEffects::MuzzleFlash(Transform* muzzle, int layer) {
  static auto mesh = meshes::Sphere(0.06f, 6, 4);
  GameObject* g = Piece("MuzzleFlash", mesh, Vec4(1, 0.85f, 0.4f, 1), 0.05);
  g->layer = layer;
  if (muzzle) {
    g->transform()->SetParent(muzzle, false);
    g->transform()->localPosition = Vec3(0);
  }
  g->GetComponent<MeshRenderer>()->material.emission = Vec3(1, 0.8f, 0.3f);
  return g;
}

GameObject* HitEffects::Tracer(Vec3 from, Vec3 to) {
  static auto mesh = meshes::Box(Vec3(1));
  float len = glm::distance(from, to);
  if (!(len > 0.01f)) return nullptr;
  GameObject* g = Piece("Tracer", mesh, Vec4(1, 0.9f, 0.6f, 0.8f), 0.06);
  g->transform()->localPosition = (from + to) * 0.5f;
  g->transform()->localRotation = math::LookRotation(to - from);
  g->transform()->localScale = Vec3(0.01f, 0.01f, len);
  return g;
}

GameObject* HitEffects::ImpactMark(Vec3 point, Vec3 normal) {
  static auto mesh = meshes::Box(Vec3(1));
  GameObject* g = Piece("ImpactMark", mesh, Vec4(0.08f, 0.08f, 0.08f, 1), 8, false);
  g->transform()->localPosition = point + normal * 0.005f;
  g->transform()->localRotation = math::LookRotation(glm::length(normal) > 0 ? normal : Vec3(0, 0, -1));
  g->transform()->localScale = Vec3(0.06f, 0.06f, 0.005f);
  return g;
}

GameObject* HitEffects::FleshHit(Vec3 point, Vec3 normal) {
  if (!BloodActive()) return DustPuff(point, normal);
  static auto mesh = meshes::Sphere(0.5f, 6, 4);
  GameObject* g = Piece("Blood", mesh, Vec4(0.6f, 0.02f, 0.02f, 1), 0.5);
  g->transform()->localPosition = point + normal * 0.05f;
  g->transform()->localScale = Vec3(0.18f);
  return g;
}

GameObject* HitEffects::DustPuff(Vec3 point, Vec3 normal) {
  static auto mesh = meshes::Sphere(0.5f, 6, 4);
  GameObject* g = Piece("Dust", mesh, Vec4(0.7f, 0.66f, 0.58f, 0.7f), 0.5);
  g->transform()->localPosition = point + normal * 0.05f;
  g->transform()->localScale = Vec3(0.25f);
  return g;
}

}  // namespace ls
