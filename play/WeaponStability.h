// The aim sway: a fixed figure in game time whose size shrinks with the weapon's stability. Holding
// "HoldBreath" steadies it to a fifth for up to 4 s; then the breath runs out and the sway comes back
// stronger for 2 s before the player can hold it again (after letting go).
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
  // The sway angles at game time `t`, times `scale`.
  static Vec3 SwayAt(float t, int stability, float z = 0, float scale = 1);

  static constexpr float kHeldScale = 0.2f;    // the sway while the breath is held
  static constexpr float kWindedScale = 1.6f;  // the sway while the breath comes back
  static constexpr float kHoldLimit = 4;       // seconds of game time a breath lasts
  static constexpr float kRecoverTime = 2;     // seconds of game time the player is winded

  enum class Breath { Normal, Held, Winded };
  Breath breathState() const { return breath_; }
  // The share of the sway now: 1, kHeldScale or kWindedScale.
  float swayScale() const;
  // 1 when a full breath is ready; falls while held, refills while winded (the HUD's meter).
  float breathMeter() const;

  // First frame: takes the selected weapon's stability.
  void Start() override;
  // Every frame: the breath, then the sway for the current game time.
  void Update() override;

 private:
  Breath breath_ = Breath::Normal;
  float breathTime_ = 0;  // game time spent in the current breath state
  bool mustLetGo_ = false;
};

}  // namespace ls
