// Damage alert popup.
#include "menus/DamageAlertPopupScript.h"

#include "platform/engine/Runtime.h"

namespace ls {

void DamageAlertPopupScript::GoToArsenal() { SceneManager::LoadScene("WeaponScreen"); }
void DamageAlertPopupScript::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
