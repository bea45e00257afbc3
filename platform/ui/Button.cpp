// Button clicks and looks.
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace ls {

// Checks the button's state at the moment of each click, and picks its tint by a fixed priority.
bool Button::CanClick() const { return interactable && isActiveAndEnabled() && !destroyRequested(); }

bool Button::Click() {
  if (!CanClick()) return false;
  onClick.Invoke();
  return true;
}

Color Button::CurrentTint() const {
  if (!interactable) return disabledColor;
  // Tested before hover, because a pressed button is usually hovered too.
  if (pressed_) return pressedColor;
  if (hovered_) return hoverColor;
  return normalColor;
}

}  // namespace ls
