// Part button states.
#include "customization/mu_CustomizationButton.h"

#include "platform/engine/GameObject.h"

namespace ls {

// Switches the objects holding the lock and the mark on or off, and passes over a handle that is
// empty.
void mu_CustomizationButton::UpdateData(bool unlock, bool selected, bool buy) {
  if (Image* lock = imgLock.get()) lock->gameObject()->SetActive(!unlock && !buy);
  if (Image* mark = imgSelected.get()) mark->gameObject()->SetActive(selected);
}

}  // namespace ls
