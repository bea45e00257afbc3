// Weapon list button states.
#include "customization/mu_WeaponListButton.h"

#include "platform/engine/GameObject.h"

namespace ls {

// Switches the lock and equipped-mark objects on or off from the caller's flags, skipping either
// image whose handle resolves to null.
void mu_WeaponListButton::UpdateData(const std::string& weaponName, bool unlock, bool selected, bool buy) {
  if (Image* lock = imgLock.get()) lock->gameObject()->SetActive(!unlock && !buy);
  if (Image* mark = imgSelected.get()) mark->gameObject()->SetActive(selected);
}

}  // namespace ls
