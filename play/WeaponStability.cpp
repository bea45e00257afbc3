// Sway angles from the weapon's stability.
#include "play/WeaponStability.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Runtime.h"
#include "weapons/WeaponsManager.h"

namespace ls {

float WeaponStability::Divisor(int stability) { return static_cast<float>(std::max(1, stability / 20)); }

Vec3 WeaponStability::SwayAt(float t, int stability, float z) {
  float q = Divisor(stability);
  return Vec3(std::sin(2 * t) / q, 0.5f * std::sin(1.3f * t) / q, z);
}

void WeaponStability::Start() {
  WeaponsManager* m = WeaponsManager::Instance.get();
  if (m && m->SelectedWeapon) stabilityFactor = m->SelectedWeapon->Stability();
}

void WeaponStability::Update() {
  StabilityPos = SwayAt(Time::time(), stabilityFactor, StabilityPos.z);
  Quat sway = math::Euler(StabilityPos);
  transform()->localRotation = sway;
  if (GameObject* v = aimView.get()) v->transform()->localRotation = v->transform()->localRotation * sway;
}

}  // namespace ls
