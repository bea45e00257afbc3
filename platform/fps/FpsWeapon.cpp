// Firing follows game time: shots are scheduled on a fixed grid of 1/fireRate, so the same time
// gives the same number of shots whatever the frame rate; a reload that starts on an empty clip
// starts at the moment of the shot that emptied it.
#include "platform/fps/FpsWeapon.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitEffects.h"
#include "platform/fps/HitZone.h"
#include "platform/fps/IronSights.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"

namespace ls {

namespace {
constexpr double kEps = 1e-7;
}

FpsWeapon* FpsWeapon::Build(FpsPlayer* player, const WeaponSettings& settings, Vec4 color) {
  Transform* view = player ? player->view() : nullptr;
  GameObject* root = GameObject::Create(settings.name, view);
  root->tag = "Weapon";
  const int layer = FpsLayers::On(FpsLayers::Current().weapon);
  root->layer = layer;
  root->transform()->localPosition = Vec3(0.12f, -0.11f, 0.26f);
  root->transform()->localScale = Vec3(0.55f);
  auto part = [&](const char* name, std::shared_ptr<Mesh> mesh, Vec3 pos, Vec3 euler, Vec4 c,
                  Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent ? parent : root->transform());
    g->layer = layer;
    g->transform()->localPosition = pos;
    g->transform()->localRotation = math::Euler(euler);
    auto* mr = g->AddComponent<MeshRenderer>();
    mr->mesh = std::move(mesh);
    mr->material.color = c;
    // A little light of its own, as if from the player's side, so the rifle in hand never sinks into
    // a silhouette against a low or a night sun.
    mr->material.emission = Vec3(c) * 0.35f + Vec3(0.03f);
    mr->castShadows = false;
    return g;
  };
  // Metal, polymer and wood apart: the receiver and magazine wear the weapon's colour (and its skin),
  // the barrel and bolt are steel, the scope black polymer with a blue lens, the stock wood.
  Vec4 wood(0.5f, 0.31f, 0.16f, 1), steel(0.36f, 0.37f, 0.4f, 1), polymer(0.1f, 0.1f, 0.11f, 1);
  part("Body", meshes::Box({0.05f, 0.065f, 0.26f}), {0, 0.005f, 0}, {0, 0, 0}, color);
  part("Barrel", meshes::Cylinder(0.012f, 0.45f, 8), {0, 0.012f, 0.42f}, {90, 0, 0}, steel);
  part("Scope", meshes::Cylinder(0.02f, 0.24f, 10), {0, 0.068f, 0.03f}, {90, 0, 0}, polymer);
  part("ScopeBell", meshes::Cylinder(0.027f, 0.06f, 10), {0, 0.068f, 0.17f}, {90, 0, 0}, polymer);
  part("ScopeEye", meshes::Cylinder(0.025f, 0.05f, 10), {0, 0.068f, -0.1f}, {90, 0, 0}, polymer);
  part("Lens", meshes::Cylinder(0.024f, 0.004f, 10), {0, 0.068f, 0.201f}, {90, 0, 0},
       Vec4(0.2f, 0.35f, 0.5f, 1));
  for (float z : {-0.03f, 0.09f})
    part("ScopeRing", meshes::Box({0.034f, 0.03f, 0.018f}), {0, 0.043f, z}, {0, 0, 0}, steel);
  part("TriggerGuard", meshes::Box({0.012f, 0.03f, 0.065f}), {0, -0.05f, -0.06f}, {0, 0, 0}, steel * 0.7f);
  part("Stock", meshes::Box({0.045f, 0.1f, 0.24f}), {0, -0.025f, -0.25f}, {0, 0, 0}, wood);
  part("Cheek", meshes::Box({0.04f, 0.03f, 0.13f}), {0, 0.038f, -0.26f}, {0, 0, 0}, wood * 0.92f);
  part("Grip", meshes::Box({0.04f, 0.085f, 0.045f}), {0, -0.065f, -0.11f}, {15, 0, 0}, wood * 0.9f);
  part("Forend", meshes::Box({0.05f, 0.045f, 0.24f}), {0, -0.032f, 0.22f}, {0, 0, 0}, wood);
  part("ButtPad", meshes::Box({0.048f, 0.11f, 0.016f}), {0, -0.025f, -0.378f}, {0, 0, 0}, polymer);
  part("Magazine", meshes::Box({0.035f, 0.08f, 0.06f}), {0, -0.065f, 0.05f}, {0, 0, 0}, color * 0.7f);
  // The bolt sits in the receiver's right side; its handle sticks out to the right with a knob.
  GameObject* bolt = GameObject::Create("Bolt", root->transform());
  bolt->layer = layer;
  bolt->transform()->localPosition = Vec3(0.028f, 0.018f, -0.07f);
  part("BoltBody", meshes::Box({0.016f, 0.02f, 0.09f}), {0, 0, 0}, {0, 0, 0}, steel * 1.2f,
       bolt->transform());
  part("BoltHandle", meshes::Cylinder(0.006f, 0.05f, 6), {0.025f, 0, -0.03f}, {0, 0, 90}, steel * 1.2f,
       bolt->transform());
  part("BoltKnob", meshes::Sphere(0.012f, 8, 6), {0.05f, 0, -0.03f}, {0, 0, 0}, polymer, bolt->transform());
  GameObject* muzzle = GameObject::Create("Muzzle", root->transform());
  muzzle->layer = layer;
  muzzle->transform()->localPosition = Vec3(0, 0.012f, 0.66f);
  auto* w = root->AddComponent<FpsWeapon>();
  w->settings = settings;
  w->ResetAmmo();
  return w;
}

void FpsWeapon::Awake() {
  player_ = GetComponentInParent<FpsPlayer>();
  if (FpsPlayer* p = player_.get()) sights_ = p->GetComponentInChildren<IronSights>(true);
  ResetAmmo();
  restPos_ = transform()->localPosition;
  restRot_ = transform()->localRotation;
  if (Transform* b = transform()->Find("Bolt")) boltRest_ = b->localPosition;
}

double FpsWeapon::boltCycleTime() const {
  // Quick enough to be done before the next shot is allowed, never a blur.
  double interval = settings.fireRate > 0 ? 1.0 / settings.fireRate : 1.0;
  return std::clamp(interval * 0.75, 0.08, 0.55);
}

void FpsWeapon::CycleBolt(double now) {
  // The recoil settles for a moment before the hand works the bolt.
  const double settle = settings.boltAction ? 0.08 : 0.0;
  double p = (now - lastShot_ - settle) / boltCycleTime();
  auto ramp = [](double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return static_cast<float>(t * t * (3 - 2 * t));
  };
  float lift = 0, travel = 0;
  if (p >= 0 && p < 1) {
    if (settings.boltAction) {
      lift = ramp(0, 0.2, p) * (1 - ramp(0.8, 1, p));
      travel = ramp(0.2, 0.45, p) * (1 - ramp(0.55, 0.8, p));
    } else {
      travel = ramp(0, 0.4, p) * (1 - ramp(0.5, 1, p));
    }
  }
  boltTravel_ = travel;
  Transform* bolt = transform()->Find("Bolt");
  if (bolt) {
    bolt->localPosition = boltRest_ + Vec3(0, 0, -0.07f * travel);
    bolt->localRotation = math::Euler(0, 0, 70 * lift);
  }
  // The case leaves as the bolt reaches the back of its travel.
  if (!caseOut_ && p >= (settings.boltAction ? 0.45 : 0.4)) {
    caseOut_ = true;
    HitEffects::SpentCase(bolt ? bolt : transform(), gameObject()->layer);
  }
}

void FpsWeapon::ResetAmmo() {
  clip = std::max(0, settings.clipSize);
  reserve = std::max(0, settings.reserve);
}

void FpsWeapon::OnEnable() {
  if (IronSights* s = sights_.get()) {
    s->SetActiveWeapon(this);
    s->reloading = reloading_;
  }
}

void FpsWeapon::OnDisable() {
  // Switching away abandons a reload and a strike.
  reloading_ = false;
  meleeActive_ = false;
  if (IronSights* s = sights_.get(); s && s->activeWeapon() == this) s->reloading = false;
}

Transform* FpsWeapon::muzzle() const { return transform()->Find("Muzzle"); }

bool FpsWeapon::aimHit(RaycastHit& out) const {
  if (!hasHit_) return false;
  out = hit_;
  return true;
}

bool FpsWeapon::CastAim() {
  FpsPlayer* p = player_.get();
  Transform* v = p ? p->view() : nullptr;
  if (!v) {
    hasHit_ = false;
    return false;
  }
  // Unlimited length, default mask; the player's own capsule and triggers are not targets.
  uint32_t mask = FpsLayers::Without(Physics::kDefaultRaycastLayers, FpsLayers::Current().player);
  hasHit_ = Physics::Raycast(v->position(), v->forward(), &hit_, Physics::kInfinity, mask, false);
  return hasHit_;
}

bool FpsWeapon::CanShoot() const { return !reloading_ && clip > 0 && !meleeActive_; }

bool FpsWeapon::Reload() {
  if (reloading_ || settings.melee || clip >= settings.clipSize || reserve <= 0) return false;
  BeginReload(Time::timeAsDouble());
  return true;
}

void FpsWeapon::BeginReload(double at) {
  reloading_ = true;
  reloadStart_ = at;
  if (IronSights* s = sights_.get()) s->reloading = true;
}

void FpsWeapon::FinishReload() {
  reloading_ = false;
  int take = std::min(settings.clipSize - clip, reserve);
  clip += take;
  reserve -= take;
  if (IronSights* s = sights_.get()) s->reloading = false;
  // The next shot may come the moment the reload ends, not a frame later.
  nextShot_ = std::max(nextShot_, reloadStart_ + settings.reloadTime);
}

bool FpsWeapon::Melee() {
  if (meleeActive_ || reloading_) return false;
  meleeActive_ = true;
  meleeEnd_ = Time::timeAsDouble() + settings.meleeTime;
  CastAim();
  if (hasHit_ && hit_.distance <= settings.meleeRange) ApplyHit(hit_, settings.damage);
  return true;
}

void FpsWeapon::ApplyHit(const RaycastHit& hit, float damage) {
  if (auto* zone = hit.gameObject->GetComponent<HitZone>()) {
    zone->hit.Invoke(damage, hit.point);
    if (FpsEnemy* e = zone->enemy.get()) {
      float d = zone->kind == HitZoneKind::Head ? damage * settings.headMultiplier : damage;
      Vec3 from = player_ ? player_->transform()->position() : hit.point;
      bool counted = e->ApplyDamage(d, zone->kind, hit.point, from);
      HitEffects::FleshHit(hit.point, hit.normal);
      if (counted) struck.Invoke(zone->kind, e->isDead());
      return;
    }
    HitEffects::DustPuff(hit.point, hit.normal);
    return;
  }
  if (Rigidbody* rb = hit.rigidbody; rb && !rb->isKinematic)
    rb->AddForce(-hit.normal * damage * 0.05f, ForceMode::Impulse);
  HitEffects::Impact(hit.point, hit.normal, impactSurface ? impactSurface(hit) : ImpactSurface::Stone);
}

void FpsWeapon::Shoot(double at) {
  --clip;
  ++shots_;
  const RaycastHit* hit = hasHit_ ? &hit_ : nullptr;
  Transform* m = muzzle();
  Vec3 from = m ? m->position()
                : (player_ && player_->view() ? player_->view()->position() : transform()->position());
  if (hit) {
    HitEffects::Tracer(from, hit->point);
    if (hit->distance <= settings.range) ApplyHit(*hit, settings.damage);
    // Enemies near where the round lands hear it.
    FpsEnemy::ShotLanded(hit->point);
  } else if (player_ && player_->view()) {
    HitEffects::Tracer(from, player_->view()->position() + player_->view()->forward() * 300.0f);
  }
  HitEffects::MuzzleFlash(m, gameObject()->layer);
  if (player_) player_->AddRecoil(settings.recoil);
  kick_ = 1;
  lastShot_ = at;
  caseOut_ = false;
  fired.Invoke(hit);
  if (clip <= 0 && reserve > 0) BeginReload(at);
}

void FpsWeapon::Update() {
  if (!sights_ && player_) {
    sights_ = player_->GetComponentInChildren<IronSights>(true);
    if (IronSights* si = sights_.get()) si->SetActiveWeapon(this);
  }
  double now = Time::timeAsDouble();
  float dt = Time::deltaTime();
  // The weapon model kicks back and up on each shot and settles, then the bolt cycles.
  kick_ = std::max(0.0f, kick_ - dt * 8);
  float k = kick_ * kick_;
  transform()->localPosition = restPos_ + Vec3(0, 0.012f * k, -0.06f * k);
  transform()->localRotation = restRot_ * math::Euler(-7 * k, 0, 0);
  CycleBolt(now);

  if (meleeActive_ && now + kEps >= meleeEnd_) meleeActive_ = false;
  if (reloading_ && now + kEps >= reloadStart_ + settings.reloadTime) FinishReload();
  if (player_ && player_->isDead()) return;

  CastAim();
  const RaycastHit* hit = hasHit_ ? &hit_ : nullptr;
  if (!reloading_ && Input::GetButtonDown("Reload")) Reload();
  if (!reloading_ && !settings.melee && clip <= 0 && reserve > 0) BeginReload(now);
  if (settings.melee) {
    if (Input::GetButtonDown("Fire")) Melee();
    return;
  }

  bool byItself = fireDecision && fireDecision(hit);
  bool buttonRead = !byItself && (!fireButtonAllowed || fireButtonAllowed(hit));
  bool pressed = false;
  if (buttonRead) pressed = settings.singleShot ? Input::GetButtonDown("Fire") : Input::GetButton("Fire");
  bool wants = byItself || pressed;

  double interval = settings.fireRate > 0 ? 1.0 / settings.fireRate : 1e9;
  if (!wants) {
    wanting_ = false;
    return;
  }
  // No credit builds up while the trigger rests: a new pull starts the grid now.
  if (!wanting_) nextShot_ = std::max(nextShot_, now);
  wanting_ = true;
  if (!CanShoot()) return;
  if (settings.singleShot) {
    if (nextShot_ <= now + kEps) {
      Shoot(now);
      nextShot_ = now + interval;
    }
    return;
  }
  // Held: every shot due by now, on the fire-rate grid.
  while (nextShot_ <= now + kEps && CanShoot()) {
    double at = nextShot_;
    Shoot(at);
    nextShot_ = at + interval;
  }
}

}  // namespace ls
