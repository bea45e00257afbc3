// Marks a popup, a panel or a screen for keyboard and pad navigation: what the back keys do there and
// which widget the focus starts on.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Button;
class GameObject;

class FocusScope : public Component {
 public:
  // A modal scope (a popup or an open panel) keeps the focus and the back keys inside itself while it
  // is active; the topmost one in drawing order wins. A screen's own scope is not modal.
  bool modal = true;
  // What back presses (a close, "No" or back button); when it is missing or cannot be clicked, `onBack`
  // runs instead, and with neither back does nothing here.
  Handle<Button> cancelButton;
  std::function<void()> onBack;
  // The screen's main button, where the focus starts; the first widget in reading order otherwise.
  Handle<Component> initial;

  // Gives `object` a scope (or updates the one it has).
  static FocusScope* On(GameObject* object, bool modal, Button* cancel, Component* initial = nullptr);
};

}  // namespace ls
