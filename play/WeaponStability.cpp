// Sway angles from the weapon's stability.
#include "play/WeaponStability.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "weapons/WeaponsManager.h"

namespace ls {

// Turns stability and breath into a small rotation of the weapon. Start reads the stability once;
// Update then advances the breath state, takes its scale and has SwayAt compute the angles for the
// current game time.
float WeaponStability::Divisor(int stability) { return static_cast<float>(std::max(1, stability / 20)); }

Vec3 WeaponStability::SwayAt(float t, int stability, float z, float scale) {
  float q = Divisor(stability);
  // At stability 60 and scale 1 the divisor is 3, so x swings a third of a degree and y a sixth,
  // each at its own pace.
  return Vec3(scale * std::sin(2 * t) / q, scale * 0.5f * std::sin(1.3f * t) / q, z);
}

float WeaponStability::swayScale() const {
  switch (breath_) {
    case Breath::Held: return kHeldScale;
    case Breath::Winded: return kWindedScale;
    case Breath::Normal: break;
  }
  return 1;
}

float WeaponStability::breathMeter() const {
  switch (breath_) {
    case Breath::Held: return std::clamp(1 - breathTime_ / kHoldLimit, 0.0f, 1.0f);
    case Breath::Winded: return std::clamp(breathTime_ / kRecoverTime, 0.0f, 1.0f);
    case Breath::Normal: break;
  }
  return 1;
}

void WeaponStability::Start() {
  WeaponsManager* m = WeaponsManager::Instance.get();
  if (m && m->SelectedWeapon) stabilityFactor = m->SelectedWeapon->Stability();
}

void WeaponStability::Update() {
  bool holding = Input::GetButton("HoldBreath");
  if (!holding) mustLetGo_ = false;
  breathTime_ += Time::deltaTime();
  switch (breath_) {
    case Breath::Normal:
      if (holding && !mustLetGo_) breath_ = Breath::Held, breathTime_ = 0;
      break;
    case Breath::Held:
      if (!holding) {
        breath_ = Breath::Normal;
      } else if (breathTime_ >= kHoldLimit) {
        // The overshoot carries into the recovery: 4.03 s held leaves 0.03 s already recovered.
        breath_ = Breath::Winded, breathTime_ -= kHoldLimit;
        // A button still down after the recovery does not start a new hold; it must be released
        // first.
        mustLetGo_ = true;
      }
      break;
    case Breath::Winded:
      if (breathTime_ >= kRecoverTime) breath_ = Breath::Normal;
      break;
  }
  StabilityPos = SwayAt(Time::time(), stabilityFactor, StabilityPos.z, swayScale());
  Quat sway = math::Euler(StabilityPos);
  transform()->localRotation = sway;
  // The weapon's rotation is replaced, but the view's is multiplied, so the sway adds up unless
  // something sets the view's rotation anew each frame.
  if (GameObject* v = aimView.get()) v->transform()->localRotation = v->transform()->localRotation * sway;
}

}  // namespace ls
