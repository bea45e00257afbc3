// Auto fire over the kit's fire-decision hooks.
#include "weapons/AutoFire.h"

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/physics/RaycastHit.h"
#include "state/GameLayers.h"
#include "state/GlobalValue.h"

namespace ls {

// Both hooks rest on one test, so a hit never allows self-firing and the button together. A hit on
// something outside the enemy layer allows neither.
bool AutoFire::Applies(const FpsWeapon& weapon, const RaycastHit* hit) {
  if (!GlobalValue::AutoFire() || !hit || !hit->gameObject) return false;
  return !weapon.settings.singleShot && !weapon.settings.melee && !weapon.meleeActive();
}

bool AutoFire::FiresByItself(const FpsWeapon& weapon, const RaycastHit* hit) {
  return Applies(weapon, hit) && hit->gameObject->layer == GameLayers::Enemy;
}

bool AutoFire::ButtonRead(const FpsWeapon& weapon, const RaycastHit* hit) { return !Applies(weapon, hit); }

void AutoFire::Attach(FpsWeapon* weapon) {
  if (!weapon) return;
  // The hooks capture a handle, not the raw pointer, so once the weapon is gone self-firing
  // answers false and the button answers true.
  Handle<FpsWeapon> w = weapon;
  weapon->fireDecision = [w](const RaycastHit* hit) { return w && FiresByItself(*w, hit); };
  weapon->fireButtonAllowed = [w](const RaycastHit* hit) { return !w || ButtonRead(*w, hit); };
}

}  // namespace ls
