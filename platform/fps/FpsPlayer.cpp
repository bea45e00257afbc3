// The player's body is a dynamic capsule with its rotation frozen; movement sets its velocity, and
// ground contact switches gravity off so it neither slides down slopes nor bounces on steps.
#include "platform/fps/FpsPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/IronSights.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"

namespace ls {

namespace {
// What the player's own rays can hit: everything but the player and the weapons in hand.
uint32_t WorldMask() {
  const FpsLayers& layers = FpsLayers::Current();
  return FpsLayers::Without(FpsLayers::Without(Physics::kDefaultRaycastLayers, layers.player), layers.weapon);
}
}  // namespace

FpsPlayer* FpsPlayer::Build(Vec3 position, float yawDegrees) {
  GameObject* root = GameObject::Create("Player");
  root->tag = "Player";
  root->layer = FpsLayers::On(FpsLayers::Current().player);
  root->transform()->localPosition = position;
  auto* capsule = root->AddComponent<CapsuleCollider>();
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(80);
  body->friction = 0;
  body->SetConstraints(FreezeRotation);

  GameObject* view = GameObject::Create("MainCamera", root->transform());
  view->tag = "MainCamera";
  view->layer = FpsLayers::On(FpsLayers::Current().player);
  auto* cam = view->AddComponent<Camera>();
  cam->fieldOfView = 60;
  cam->nearClipPlane = 0.05f;
  cam->cullingMask = FpsLayers::Without(~0u, FpsLayers::Current().weapon);

  GameObject* weaponCam = GameObject::Create("WeaponCamera", view->transform());
  weaponCam->layer = FpsLayers::On(FpsLayers::Current().weapon);
  auto* wc = weaponCam->AddComponent<Camera>();
  wc->fieldOfView = 50;
  wc->depth = 1;
  wc->nearClipPlane = 0.01f;
  wc->farClipPlane = 10;
  wc->clearFlags = CameraClear::DepthOnly;
  // Without a weapon layer the weapons sit in the world and the view camera draws them.
  wc->cullingMask = ~FpsLayers::Without(~0u, FpsLayers::Current().weapon);

  auto* player = root->AddComponent<FpsPlayer>();
  root->AddComponent<IronSights>();
  root->AddComponent<WeaponOrder>();
  capsule->SetRadius(player->radius);
  capsule->SetHeight(player->height);
  player->yaw_ = yawDegrees;
  root->transform()->localRotation = math::Euler(0, yawDegrees, 0);
  view->transform()->localPosition = Vec3(0, player->height * 0.5f - player->eyeBelowTop, 0);
  return player;
}

void FpsPlayer::Awake() {
  body_ = GetComponent<Rigidbody>();
  capsule_ = GetComponent<CapsuleCollider>();
  if (Transform* v = transform()->Find("MainCamera")) view_ = v->gameObject();
  hitPoints = maxHitPoints;
  yaw_ = transform()->eulerAngles().y;
}

void FpsPlayer::Start() {
  if (view_) pitch_ = math::DeltaAngle(0, view_->transform()->localEulerAngles().x);
}

Camera* FpsPlayer::viewCamera() const {
  Transform* v = view();
  return v ? v->gameObject()->GetComponent<Camera>() : nullptr;
}

Camera* FpsPlayer::weaponCamera() const {
  Transform* v = view();
  if (!v) return nullptr;
  Transform* t = v->Find("WeaponCamera");
  return t ? t->gameObject()->GetComponent<Camera>() : nullptr;
}

Transform* FpsPlayer::view() const {
  if (view_) return view_->transform();
  // Before Awake (inside a scene builder) the handle is not taken yet.
  return transform()->Find("MainCamera");
}

bool FpsPlayer::ApplyDamage(float damage) { return Hurt(damage, std::nullopt); }
bool FpsPlayer::ApplyDamage(float damage, Vec3 from) { return Hurt(damage, from); }

bool FpsPlayer::Hurt(float damage, std::optional<Vec3> from) {
  if (dead_ || invulnerable || !std::isfinite(damage) || damage <= 0) return false;
  lastHitFrom_ = from;
  hitPoints -= damage;
  hitFlash_ = 1;
  damaged.Invoke(damage, hitPoints);
  if (hitPoints <= 0) {
    dead_ = true;
    inputEnabled = false;
    StartCoroutine(DeathEffect());
  }
  return true;
}

Coroutine FpsPlayer::DeathEffect() {
  // The view drops to the ground and the screen turns red; then the game hears of it, once.
  co_await WaitForSeconds(deathEffectTime);
  deathDone_ = true;
  if (onDeath) {
    auto hook = onDeath;
    hook();
  }
}

void FpsPlayer::SetLook(float yawDegrees, float pitchDegrees) {
  if (!std::isfinite(yawDegrees) || !std::isfinite(pitchDegrees)) return;
  yaw_ = yawDegrees;
  pitch_ = std::clamp(pitchDegrees, -pitchLimit, pitchLimit);
  recoil_ = 0;
  transform()->SetRotation(math::Euler(0, yaw_, 0));
  if (view_) view_->transform()->localRotation = math::Euler(pitch_, 0, 0);
}

void FpsPlayer::LookAt(Vec3 worldPoint) {
  Vec3 eye = view_ ? view_->transform()->position() : transform()->position();
  Vec3 d = worldPoint - eye;
  float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-5f && std::abs(d.y) < 1e-5f) return;
  float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
  float pitch = -std::atan2(d.y, flat) * math::Rad2Deg;  // positive pitch looks down
  SetLook(yaw, pitch);
}

void FpsPlayer::AddRecoil(float degrees) {
  if (std::isfinite(degrees)) recoil_ += degrees;
}

void FpsPlayer::Look() {
  if (inputEnabled) {
    yaw_ += Input::GetAxis("Mouse X") * lookSensitivity;
    pitch_ -= Input::GetAxis("Mouse Y") * lookSensitivity;
  }
  pitch_ = std::clamp(pitch_, -pitchLimit, pitchLimit);
  // Recoil kicks the view up and is taken back over a few tenths of a second.
  recoil_ -= recoil_ * std::min(1.0f, 8 * Time::deltaTime());
  yaw_ = std::fmod(yaw_, 360.0f);
  transform()->SetRotation(math::Euler(0, yaw_, 0));
  if (view_) {
    float roll = viewDrop_ * 25;
    view_->transform()->localRotation =
        math::Euler(std::clamp(pitch_ - recoil_, -pitchLimit, pitchLimit), 0, roll);
  }
}

bool FpsPlayer::ProbeGround(Vec3& normal, Collider*& ground) {
  float h = crouching_ ? crouchHeight : height;
  Vec3 c = transform()->position();
  if (capsule_) c += capsule_->center();
  RaycastHit hit;
  float r = radius * 0.9f;
  float reach = h * 0.5f - r + 0.12f;
  if (!Physics::SphereCast(c, r, Vec3(0, -1, 0), &hit, reach, WorldMask(), false)) return false;
  normal = hit.normal;
  ground = hit.collider;
  return true;
}

void FpsPlayer::TryStep(Vec3 direction) {
  float h = crouching_ ? crouchHeight : height;
  Vec3 c = transform()->position();
  if (capsule_) c += capsule_->center();
  Vec3 foot = c - Vec3(0, h * 0.5f - 0.05f, 0);
  RaycastHit low;
  if (!Physics::Raycast(foot, direction, &low, radius + 0.25f, WorldMask(), false)) return;
  if (low.normal.y > 0.7f) return;  // a slope, not a step
  Vec3 high = foot + Vec3(0, stepOffset, 0);
  if (Physics::Raycast(high, direction, nullptr, radius + 0.3f, WorldMask(), false)) return;  // a wall
  RaycastHit top;
  Vec3 above = high + direction * (radius + 0.2f);
  if (!Physics::Raycast(above, Vec3(0, -1, 0), &top, stepOffset, WorldMask(), false)) return;
  float rise = top.point.y - (foot.y - 0.05f);
  if (rise <= 0.02f || rise > stepOffset) return;
  if (body_) body_->MovePosition(transform()->position() + Vec3(0, rise + 0.02f, 0) + direction * 0.05f);
}

void FpsPlayer::UpdateCrouch() {
  bool want = crouchRequest_ || (inputEnabled && Input::GetButton("Crouch"));
  if (want == crouching_) return;
  if (!want) {
    // Stand up only where there is room overhead.
    Vec3 c = transform()->position() + (capsule_ ? capsule_->center() : Vec3(0));
    if (Physics::SphereCast(c, radius * 0.9f, Vec3(0, 1, 0), nullptr, height - crouchHeight + 0.1f,
                            WorldMask()))
      return;
  }
  crouching_ = want;
  if (capsule_) {
    float h = crouching_ ? crouchHeight : height;
    capsule_->SetHeight(h);
    capsule_->SetCenter(Vec3(0, -(height - h) * 0.5f, 0));
  }
}

void FpsPlayer::Move() {
  Rigidbody* rb = body_.get();
  if (!rb) return;
  Vec2 in(0);
  if (inputEnabled) in = Vec2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
  if (glm::length(in) > 1) in = glm::normalize(in);
  float speed = crouching_ ? crouchSpeed : walkSpeed;
  Vec3 fwd = math::Forward(math::Euler(0, yaw_, 0));
  Vec3 right = math::Right(math::Euler(0, yaw_, 0));
  Vec3 wish = (right * in.x + fwd * in.y) * speed;

  Vec3 normal(0, 1, 0);
  Collider* groundCollider = nullptr;
  bool touching = ProbeGround(normal, groundCollider);
  grounded_ = touching && normal.y >= std::cos(slopeLimit * math::Deg2Rad) - 1e-4f;
  // Too steep to stand on: it slides, and cannot walk up it.
  bool steep = touching && !grounded_;
  if (steep) groundCollider = nullptr;

  // Carried by what it stands on: follow the ground object's movement since the last frame.
  GameObject* groundObject = groundCollider ? groundCollider->gameObject() : nullptr;
  // A rider parented to a moving object is carried by its parent already.
  if (groundObject && groundObject == ground_.get() && !transform()->parent()) {
    Vec3 delta = groundObject->transform()->position() - groundLast_;
    if (glm::length(delta) > 1e-6f && glm::length(delta) < 2)
      rb->MovePosition(transform()->position() + delta);
  }
  ground_ = groundObject;
  if (groundObject) groundLast_ = groundObject->transform()->position();

  Vec3 v = rb->velocity();
  if (grounded_) {
    rb->useGravity = false;
    // Along the ground plane, pressed lightly onto it.
    Vec3 along = wish - normal * glm::dot(wish, normal);
    v = along - normal * 0.5f;
  } else {
    rb->useGravity = true;
    Vec3 h = wish;
    if (steep) {
      Vec3 n(normal.x, 0, normal.z);
      if (glm::length(n) > 1e-4f) {
        n = glm::normalize(n);
        float into = glm::dot(h, n);
        if (into < 0) h -= n * into;
      }
    }
    // In the air (or sliding) it keeps its way unless steered.
    if (glm::length(h) > 0.01f) {
      v.x = h.x;
      v.z = h.z;
    }
  }
  rb->SetVelocity(v);
  // The view owns the body's turn: it stays upright even when its rotation is not frozen.
  rb->SetAngularVelocity(Vec3(0));
  if (grounded_ && glm::length(wish) > 0.01f) TryStep(glm::normalize(Vec3(wish.x, 0, wish.z)));
}

void FpsPlayer::OnDisable() {
  if (lockCursor) Input::SetCursorLocked(false);
}

void FpsPlayer::Update() {
  float dt = Time::deltaTime();
  if (lockCursor) Input::SetCursorLocked(inputEnabled && !dead_ && Time::timeScale() >= 0.5f);
  if (!dead_) {
    UpdateCrouch();
    Look();
    Move();
  } else {
    if (Rigidbody* rb = body_.get()) rb->SetVelocity(Vec3(0, std::min(0.0f, rb->velocity().y), 0));
    viewDrop_ = std::min(1.0f, viewDrop_ + dt / std::max(0.01f, deathEffectTime));
    Look();
  }
  if (view_) {
    float h = crouching_ ? crouchHeight : height;
    float eye = height * 0.5f - (height - h) - eyeBelowTop;
    float ground = -height * 0.5f + 0.25f;
    view_->transform()->localPosition.y = math::Lerp(eye, ground, viewDrop_);
  }
  hitFlash_ = std::max(0.0f, hitFlash_ - dt * 3);
  screenRed_ = dead_ ? std::max(0.6f * viewDrop_, hitFlash_ * 0.35f) : hitFlash_ * 0.35f;
}

}  // namespace ls
