// Widget behaviour that does not need a window.
#include "platform/ui/Widgets.h"

#include "platform/engine/GameObject.h"

namespace ls {

bool Button::CanClick() const { return interactable && isActiveAndEnabled() && !destroyRequested(); }

bool Button::Click() {
  if (!CanClick()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace ls
