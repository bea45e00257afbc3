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
  // Counts modal scopes opening and closing, so the navigation sees a popup come and go without
  // walking the interface every frame.
  static unsigned ModalChanges();

  // Called once the object is active and the component enabled; counts a modal scope opening.
  void OnEnable() override;
  // Called on deactivation or destruction; counts a modal scope closing.
  void OnDisable() override;
};

}  // namespace ls
