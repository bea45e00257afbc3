// Effect objects are plain meshes that destroy themselves, moved by EffectMotion in game time;
// nothing here touches physics. Their textures are drawn here, in code, on first use.
#include "platform/fps/HitEffects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/EffectMotion.h"
#include "platform/render/Mesh.h"

namespace ls {

std::function<bool()> HitEffects::bloodActive;

namespace {
// The next game tells its blood setting again.
const ProcessState::Part kResetBlood{[] { HitEffects::bloodActive = nullptr; }};
}  // namespace

bool HitEffects::BloodActive() { return bloodActive ? bloodActive() : true; }

namespace {

// Cheap value noise for the textures' ragged edges.
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xffff) / 65535.0f;
}

void RegisterTextures() {
  static ProcessState::Once once;
  if (!once.First()) return;
  // A four-pointed star with a hot core: white in the middle, orange at the tips.
  TextureLibrary::Register("fx_flash", [] {
    return TextureLibrary::Paint(64, 64, [](float u, float v, float* c) {
      float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2, r = std::sqrt(x * x + y * y);
      float spikes = std::max(0.0f, 1 - std::abs(x) * 9 - std::abs(y) * 1.1f) +
                     std::max(0.0f, 1 - std::abs(y) * 9 - std::abs(x) * 1.1f);
      float core = std::max(0.0f, 1 - r * 1.8f);
      float a = std::clamp(core * 1.6f + spikes, 0.0f, 1.0f);
      c[0] = 1;
      c[1] = 0.55f + 0.45f * core;
      c[2] = 0.15f + 0.8f * core * core;
      c[3] = a;
    });
  });
  // A soft puff with a ragged edge; the material's colour tints it to smoke, dust, snow or blood.
  TextureLibrary::Register("fx_puff", [] {
    return TextureLibrary::Paint(64, 64, [](float u, float v, float* c) {
      float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2, r = std::sqrt(x * x + y * y);
      int gx = static_cast<int>(u * 8), gy = static_cast<int>(v * 8);
      float n = 0.65f + 0.35f * Hash(gx, gy);
      float a = std::clamp((1 - r) * 1.4f, 0.0f, 1.0f) * n;
      float shade = 0.85f + 0.15f * Hash(gx + 17, gy + 5);
      c[0] = c[1] = c[2] = shade;
      c[3] = a * a;
    });
  });
}

// Three unit quads through the origin, one in each axis plane, so a textured effect reads from any
// side without turning it to the camera.
std::shared_ptr<Mesh> CrossedQuads() {
  static std::shared_ptr<Mesh> mesh = [] {
    auto m = std::make_shared<Mesh>();
    m->name = "CrossedQuads";
    auto plane = meshes::Plane(1, 1);
    m->Append(*plane, Mat4(1));
    m->Append(*plane, glm::mat4_cast(math::Euler(90, 0, 0)));
    m->Append(*plane, glm::mat4_cast(math::Euler(0, 0, 90)));
    return m;
  }();
  return mesh;
}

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

// A textured puff that drifts, grows and fades over its life.
GameObject* Puff(const char* name, Vec3 at, float size, Vec4 color, double life, Vec3 velocity,
                 float growth) {
  RegisterTextures();
  GameObject* g = Piece(name, CrossedQuads(), color, life);
  auto* mr = g->GetComponent<MeshRenderer>();
  mr->material.texture = "fx_puff";
  mr->material.transparent = true;
  mr->material.doubleSided = true;
  g->transform()->localPosition = at;
  g->transform()->localScale = Vec3(size);
  auto* m = g->AddComponent<EffectMotion>();
  m->velocity = velocity;
  m->drag = 2;
  m->growth = growth;
  m->life = static_cast<float>(life);
  return g;
}

// A seed for one impact: where it struck and when, so a burst never repeats the last one yet the same
// shot at the same moment of game time throws the same bits (a replayed script looks the same).
uint32_t ImpactSeed(Vec3 at) {
  auto mm = [](float v) { return static_cast<int>(std::lround(v * 1000.0f)); };
  auto ms = static_cast<int>(std::llround(Time::timeAsDouble() * 1000.0) & 0x7fffffff);
  return static_cast<uint32_t>(mm(at.x)) * 73856093u ^ static_cast<uint32_t>(mm(at.y)) * 19349663u ^
         static_cast<uint32_t>(mm(at.z)) * 83492791u ^ static_cast<uint32_t>(ms) * 2654435761u;
}

// The next of a run of numbers in 0..1 drawn from `state`.
float Next(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state & 0xffffff) / static_cast<float>(0xffffff);
}

// Small bright bits thrown out from the surface that fall and go out: sparks or splinters. How many,
// which way, how fast and how long each lasts come from `seed`, about `count`.
void Bits(const char* name, Vec3 at, Vec3 normal, int count, Vec4 color, bool glow, float speed,
          uint32_t seed) {
  static auto mesh = meshes::Box(Vec3(1));
  Vec3 n = glm::length(normal) > 1e-4f ? glm::normalize(normal) : Vec3(0, 1, 0);
  Vec3 side = std::abs(n.y) < 0.9f ? glm::normalize(glm::cross(n, Vec3(0, 1, 0))) : Vec3(1, 0, 0);
  Vec3 up = glm::cross(side, n);
  uint32_t state = seed ? seed : 0x9e3779b9u;
  Next(state);
  int bits = count - 2 + static_cast<int>(Next(state) * 4.999f);  // count - 2 .. count + 2
  float phase = 6.2832f * Next(state);
  for (int i = 0; i < bits; ++i) {
    // Round the normal, each a little off its even share of the circle, some steep, some flat; and
    // always a bit of upward throw against gravity.
    float a =
        phase + 6.2832f * (static_cast<float>(i) + 0.6f * (Next(state) - 0.5f)) / static_cast<float>(bits);
    float spread = 0.35f + 0.9f * Next(state);
    Vec3 dir = glm::normalize(n + (side * std::cos(a) + up * std::sin(a)) * spread);
    GameObject* g = Piece(name, mesh, color, 0.3 + 0.2 * Next(state), glow);
    if (glow) g->GetComponent<MeshRenderer>()->material.emission = Vec3(color);
    g->transform()->localPosition = at + n * 0.02f;
    g->transform()->localRotation = math::LookRotation(dir);
    g->transform()->localScale = glow ? Vec3(0.012f, 0.012f, 0.09f) : Vec3(0.02f, 0.02f, 0.05f);
    auto* m = g->AddComponent<EffectMotion>();
    m->velocity = dir * speed * (0.6f + 0.6f * Next(state));
    m->gravity = 9.8f;
    m->fade = false;
  }
}

}  // namespace

GameObject* HitEffects::MuzzleFlash(Transform* muzzle, int layer) {
  RegisterTextures();
  GameObject* g = Piece("MuzzleFlash", CrossedQuads(), Vec4(1, 0.9f, 0.6f, 1), 0.05);
  auto* mr = g->GetComponent<MeshRenderer>();
  mr->material.texture = "fx_flash";
  mr->material.transparent = true;
  mr->material.doubleSided = true;
  mr->material.emission = Vec3(0.6f, 0.4f, 0.1f);
  g->layer = layer;
  // Longer along the barrel than across it, a little ahead of the muzzle.
  g->transform()->localScale = Vec3(0.16f, 0.16f, 0.3f);
  if (muzzle) {
    g->transform()->SetParent(muzzle, false);
    g->transform()->localPosition = Vec3(0, 0, 0.1f);
    // Each shot's star turned a different way, so a string of shots does not repeat one picture.
    static int turn = 0;
    g->transform()->localRotation = math::Euler(0, 0, static_cast<float>((turn++ * 37) % 90));
    Vec3 at = muzzle->position() + muzzle->forward() * 0.05f;
    GameObject* smoke = Puff("MuzzleSmoke", at, 0.08f, Vec4(0.75f, 0.75f, 0.72f, 0.45f), 0.6,
                             muzzle->forward() * 0.6f + Vec3(0, 0.25f, 0), 3);
    smoke->layer = layer;
  }
  return g;
}

GameObject* HitEffects::Tracer(Vec3 from, Vec3 to) {
  static auto mesh = meshes::Box(Vec3(1));
  float len = glm::distance(from, to);
  if (!(len > 0.01f)) return nullptr;
  const double life = 0.06;
  // A streak a fifth of the way long that runs the whole way in its life, thin and hot.
  float streak = std::min(len * 0.2f, 12.0f);
  Vec3 dir = (to - from) / len;
  GameObject* g = Piece("Tracer", mesh, Vec4(1, 0.85f, 0.5f, 0.85f), life);
  g->tag = "Tracer";
  g->GetComponent<MeshRenderer>()->material.emission = Vec3(1, 0.7f, 0.3f);
  g->transform()->localPosition = from + dir * (streak * 0.5f);
  g->transform()->localRotation = math::LookRotation(dir);
  g->transform()->localScale = Vec3(0.012f, 0.012f, streak);
  auto* m = g->AddComponent<EffectMotion>();
  m->velocity = dir * ((len - streak) / static_cast<float>(life));
  m->fade = false;
  return g;
}

void HitEffects::PutOutTracers() {
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Tracer")) Destroy(g);
}

GameObject* HitEffects::ImpactMark(Vec3 point, Vec3 normal) {
  static auto mesh = meshes::Box(Vec3(1));
  GameObject* g = Piece("ImpactMark", mesh, Vec4(0.08f, 0.08f, 0.08f, 1), 8, false);
  g->transform()->localPosition = point + normal * 0.005f;
  g->transform()->localRotation = math::LookRotation(glm::length(normal) > 0 ? normal : Vec3(0, 0, -1));
  g->transform()->localScale = Vec3(0.06f, 0.06f, 0.005f);
  return g;
}

GameObject* HitEffects::Impact(Vec3 point, Vec3 normal, ImpactSurface surface) {
  Vec4 dust(0.62f, 0.6f, 0.56f, 0.7f);
  switch (surface) {
    case ImpactSurface::Stone: break;
    case ImpactSurface::Dirt: dust = {0.72f, 0.6f, 0.42f, 0.75f}; break;
    case ImpactSurface::Metal: dust = {0.5f, 0.5f, 0.5f, 0.4f}; break;
    case ImpactSurface::Wood: dust = {0.55f, 0.42f, 0.28f, 0.6f}; break;
    case ImpactSurface::Snow: dust = {0.95f, 0.97f, 1.0f, 0.85f}; break;
    case ImpactSurface::Water: dust = {0.85f, 0.9f, 0.95f, 0.7f}; break;
  }
  if (surface != ImpactSurface::Snow && surface != ImpactSurface::Water) ImpactMark(point, normal);
  if (surface == ImpactSurface::Metal)
    Bits("Sparks", point, normal, 7, Vec4(1, 0.75f, 0.3f, 1), true, 5, ImpactSeed(point));
  if (surface == ImpactSurface::Wood)
    Bits("Splinters", point, normal, 5, Vec4(0.6f, 0.45f, 0.28f, 1), false, 3, ImpactSeed(point));
  if (surface == ImpactSurface::Water) {
    GameObject* s = Puff("Splash", point, 0.3f, dust, 0.6, Vec3(0, 2.5f, 0), 1.5f);
    s->transform()->localScale = Vec3(0.25f, 0.6f, 0.25f);
  }
  return DustPuff(point, normal, dust);
}

GameObject* HitEffects::FleshHit(Vec3 point, Vec3 normal) {
  if (!BloodActive()) return DustPuff(point, normal);
  Vec3 n = glm::length(normal) > 1e-4f ? glm::normalize(normal) : Vec3(0);
  return Puff("Blood", point + n * 0.05f, 0.22f, Vec4(0.55f, 0.03f, 0.03f, 0.8f), 0.5, n * 0.8f, 2.5f);
}

GameObject* HitEffects::DustPuff(Vec3 point, Vec3 normal, Vec4 color) {
  Vec3 n = glm::length(normal) > 1e-4f ? glm::normalize(normal) : Vec3(0, 1, 0);
  return Puff("Dust", point + n * 0.05f, 0.3f, color, 0.5, n * 1.2f + Vec3(0, 0.3f, 0), 2);
}

GameObject* HitEffects::SpentCase(Transform* port, int layer) {
  static auto mesh = meshes::Cylinder(0.5f, 1, 6);
  GameObject* g = Piece("SpentCase", mesh, Vec4(0.8f, 0.6f, 0.25f, 1), 0.8, false);
  g->layer = layer;
  Vec3 at = port ? port->position() : Vec3(0);
  Vec3 right = port ? port->right() : Vec3(1, 0, 0), up = port ? port->up() : Vec3(0, 1, 0);
  g->transform()->localPosition = at;
  g->transform()->localRotation = port ? port->rotation() * math::Euler(0, 0, 90) : math::Euler(0, 0, 90);
  g->transform()->localScale = Vec3(0.012f, 0.05f, 0.012f);
  auto* m = g->AddComponent<EffectMotion>();
  m->velocity = right * 1.6f + up * 1.2f;
  m->gravity = 9.8f;
  m->fade = false;
  return g;
}

}  // namespace ls
