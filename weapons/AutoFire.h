// The auto-fire rule the player's weapons obey: with the stored "AutoFire" on and the aim ray on
// something, the weapon fires by itself at enemies (layer 13) and the fire button rests; a
// single-shot weapon, a melee strike or an empty aim leave firing to the button.
#pragma once

namespace ls {

class FpsWeapon;
struct RaycastHit;

class AutoFire {
 public:
  // Whether the rule takes over this frame (the stored value is read afresh on every call).
  static bool Applies(const FpsWeapon& weapon, const RaycastHit* hit);
  // The weapon fires by itself this frame.
  static bool FiresByItself(const FpsWeapon& weapon, const RaycastHit* hit);
  // The fire button is read this frame.
  static bool ButtonRead(const FpsWeapon& weapon, const RaycastHit* hit);
  // Sets the weapon's fire-decision hooks to the rule.
  static void Attach(FpsWeapon* weapon);
};

}  // namespace ls
