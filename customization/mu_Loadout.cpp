// The loadout screen holder's own actions.
#include "customization/mu_Loadout.h"

#include "platform/engine/Runtime.h"

namespace ls {

// Empties the loadout's button lists and switches its background canvas, doing nothing for an
// empty handle.
void mu_Loadout::DestroyChildren(const Handle<GameObject>& parent) {
  GameObject* p = parent.get();
  if (!p) return;
  // A child already marked for destruction can still be in the list, so it is skipped and not
  // destroyed twice.
  for (Transform* child : p->transform()->children())
    if (!child->gameObject()->destroyRequested()) Destroy(child->gameObject());
}

void mu_Loadout::CanvasHandler(bool val) {
  if (GameObject* bg = BGCanvas.get()) bg->SetActive(val);
}

void mu_Loadout::WeaponWindowClose() {
  DestroyChildren(weaponCatParent);
  DestroyChildren(weaponListParent);
  if (GameObject* bg = BGCanvas.get()) bg->SetActive(false);
}

}  // namespace ls
