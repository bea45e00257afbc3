// Reload pose easing in game time.
#include "play/PlayerAnimations.h"

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/IronSights.h"
#include "weapons/WeaponsManager.h"

namespace ls {

// Moves the weapon between a resting pose and a reload pose, both in its local space. Start
// records the resting pose once and derives the other from it, so the weapon must be at rest by
// then. Update notices a reload beginning and calls Reload, which raises a flag and schedules
// ToNormal to drop it; the flag alone decides which pose Update eases toward.
void PlayerAnimations::Start() {
  if (!Weapon) Weapon = GameObject::FindWithTag("Weapon");
  if (GameObject* m = GameObject::FindWithTag("MainScripts")) WeaponsMngr = m->GetComponent<WeaponsManager>();
  sights_ = FindObjectOfType<IronSights>();
  if (GameObject* w = Weapon.get()) {
    DefaultPos = w->transform()->localPosition;
    DefaultRot = w->transform()->localEulerAngles();
  }
  ReloadPos = DefaultPos + kReloadOffset;
  ReloadRot = DefaultRot + kReloadTurn;
}

void PlayerAnimations::Reload() {
  TweenToReloadPos = true;
  float seconds = 0;
  if (WeaponsManager* m = WeaponsMngr.get(); m && m->SelectedWeapon)
    seconds = m->SelectedWeapon->ReloadTime();
  // Each call schedules its own return; the first one due ends the pose.
  Invoke("ToNormal" + std::to_string(Time::frameCount()), seconds, [this] { ToNormal(); });
}

void PlayerAnimations::ToNormal() { TweenToReloadPos = false; }

void PlayerAnimations::Update() {
  if (IronSights* s = sights_.get(); s && followWeaponReload) {
    // Only the change from not reloading to reloading counts; without wasReloading_ each frame of
    // a reload would schedule another return.
    if (s->reloading && !wasReloading_) Reload();
    wasReloading_ = s->reloading;
  }
  GameObject* w = Weapon.get();
  if (!w) return;
  Transform* t = w->transform();
  Vec3 pos = TweenToReloadPos ? ReloadPos : DefaultPos;
  Vec3 rot = TweenToReloadPos ? ReloadRot : DefaultRot;
  // At 60 frames a second this is 8/60, about 0.13 of the remaining way. The clamp stops a frame
  // longer than 0.125 seconds from overshooting.
  float k = math::Clamp01(Time::deltaTime() * CameraMoveSmooth);
  t->localRotation = math::Nlerp(t->localRotation, math::Euler(rot), k);
  t->localPosition = math::Lerp(t->localPosition, pos, k);
}

}  // namespace ls
