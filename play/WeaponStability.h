// The aim sway: a fixed figure in game time whose size shrinks with the weapon's stability.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;

class WeaponStability : public Component {
 public:
  // The current sway angles in degrees; z is a setting.
  Vec3 StabilityPos{0};
  int stabilityFactor = 20;
  // When set, the view camera sways with the weapon, so the sway moves the aim too.
  Handle<GameObject> aimView;

  // The divisor of the sway: stability / 20 in whole numbers, never below 1 (weapons under 20 sway
  // as much as the least stable ones instead of dividing by zero).
  static float Divisor(int stability);
  // The sway angles at game time `t`.
  static Vec3 SwayAt(float t, int stability, float z = 0);

  // First frame: takes the selected weapon's stability.
  void Start() override;
  // Every frame: the sway for the current game time.
  void Update() override;
};

}  // namespace ls
