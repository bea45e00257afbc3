// Bullet camera phases: half a second held at the muzzle, then the flight at bullet speed.
#include "play/ShootBullet.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/HitEffects.h"
#include "platform/render/Mesh.h"
#include "play/ScopeHandler.h"

namespace ls {

namespace {
// Films a bullet while the game stands still. FireBullet stops game time, hides the scope overlay,
// spawns the bullet and starts the hold; Update then moves bullet and camera from hold to flight
// by the real-time clock, since scaled time does not advance. Finish ends the film: it restarts
// time, brings the scope back, destroys the bullet and calls the finished callback when one is
// set.
const ProcessState::Part kReset{[] { ShootBullet::lastEnemy = false; }};
}  // namespace

namespace {
// Camera places in the bullet's own space. During the flight the camera slides from the first
// towards the second, closing in from 0.35 to nearly 0.15 behind.
const Vec3 kCamStart(-0.15f, 0, -0.35f);
const Vec3 kCamEnd(0.06f, 0, -0.15f);
}  // namespace

void ShootBullet::Awake() {
  ins = this;
  lastEnemy = false;
}

bool ShootBullet::SpawnBullet(Vec3 position, Quat rotation) {
  GameObject* bullet = Instantiate(kTemplate);
  if (!bullet) return false;
  Bullet = bullet;
  Transform* model = bullet->transform()->Find("Model");
  // A template without a "Model" child clears the handle, so the spin is skipped and no earlier
  // bullet's model is turned.
  Model = model ? model->gameObject() : nullptr;
  bullet->transform()->SetRotation(rotation);
  for (Transform* child : bullet->transform()->children())
    if (child->gameObject()->GetComponent<Camera>()) {
      child->gameObject()->SetActive(true);
      break;
    }
  bullet->transform()->SetPosition(position);
  return true;
}

void ShootBullet::FireBullet(Vec3 StartPosition, Vec3 TargetPosition, Quat Rot) {
  Time::SetTimeScale(0);
  // The film shows its own bullet; the shot's tracer, held still with the game, would lie along the
  // camera's path and fill the view.
  HitEffects::PutOutTracers();
  if (ScopeHandler* s = ScopeHandler::ins.get()) s->HideScope();
  if (Camera* cam = BulletCam.get()) {
    cam->SetEnabled(true);
    cam->gameObject()->SetActive(true);
  }
  if (!SpawnBullet(StartPosition, Rot)) {
    // Without the template there is nothing to film: give the game back at once.
    Log::Error("bullet template missing: BulletNew2");
    // Finish also runs the callback, so whoever waits for the film's end still hears of it.
    Finish();
    return;
  }
  BulletInitialPos = StartPosition;
  StartPos = StartPosition;
  Distance = glm::length(TargetPosition - StartPosition);
  // Real seconds: a target 50 units away takes 5.
  StartToTargetTime = Distance / kBulletSpeed;
  IsFired = true;
  StartTime = Time::realtimeSinceStartup();
  TargetPos = TargetPosition;
  State = 1;
}

void ShootBullet::FireBulletNew(Vec3 StartPosition, Vec3 TargetPosition, Quat Rot) {
  (void)StartPosition;
  (void)Rot;
  Time::SetTimeScale(0);
  HitEffects::PutOutTracers();
  if (ScopeHandler* s = ScopeHandler::ins.get()) s->HideScope();
  if (Camera* cam = BulletCam.get()) cam->SetEnabled(true);
  GameObject* at = bulletinitPos.get();
  Vec3 p = at ? at->transform()->position() : Vec3(0);
  Quat r = at ? at->transform()->rotation() : math::Identity();
  if (GameObject* bullet = Instantiate(kTemplate, p, r)) Bullet = bullet;
  TargetPos = TargetPosition;
  StatNew = 1;
}

void ShootBullet::Update() {
  if (!IsFired || State == 3 || State == 0) return;
  GameObject* bullet = Bullet.get();
  if (!bullet) {
    Finish();
    return;
  }
  Transform* b = bullet->transform();
  float t = Time::realtimeSinceStartup() - StartTime;
  Camera* cam = BulletCam.get();
  if (State == 1) {
    b->LookAt(TargetPos);
    // FireBullet sets both ends to the muzzle, so this keeps the bullet in place.
    b->SetPosition(math::Lerp(BulletInitialPos, StartPos, math::Clamp01(t * 0.5f)));
    if (GameObject* m = Model.get()) m->transform()->localRotation *= math::Euler(0, 0, 10);
    if (cam) {
      cam->transform()->SetPosition(b->TransformPoint(kCamStart));
      cam->transform()->SetRotation(b->rotation());
    }
    if (t > 0.5f) {
      State = 2;
      // The clock restarts so that the flight begins at t = 0 rather than half a second along its
      // path.
      StartTime = Time::realtimeSinceStartup();
    }
    return;
  }
  float T = StartToTargetTime;
  b->LookAt(TargetPos);
  // With start and target in one place T is 0; the bullet then goes straight to the target without
  // a division by zero.
  b->SetPosition(math::Lerp(StartPos, TargetPos, T > 0 ? math::Clamp01(t / T) : 1.0f));
  if (GameObject* m = Model.get()) m->transform()->localRotation *= math::Euler(0, 0, 2);
  // The camera stops for the last 0.2 s and lets the bullet fly on ahead. With T = 5 it halts near
  // t = 4.8, where c is about 0.86.
  if (cam && t < T - 0.2f) {
    float c = math::Clamp01((t / T) * 0.9f);
    cam->transform()->SetPosition(b->TransformPoint(math::Lerp(kCamStart, kCamEnd, c)));
    cam->transform()->SetRotation(b->rotation());
  }
  if (t > T) {
    // Set before Finish, so flying() is already false inside the callback.
    State = 3;
    Finish();
  }
}

void ShootBullet::Finish() {
  Time::SetTimeScale(1);
  if (ScopeHandler* s = ScopeHandler::ins.get()) s->ShowScope();
  if (GameObject* m = Model.get()) m->SetActive(false);
  Log::Info("finaly bullet destroyed");
  if (GameObject* bullet = Bullet.get()) Destroy(bullet);
  if (finished) {
    if (Camera* cam = BulletCam.get()) cam->gameObject()->SetActive(false);
    // A copy is called, so the callback may replace or clear finished while it runs.
    auto call = finished;
    call();
  }
}

}  // namespace ls
