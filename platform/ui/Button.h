// A clickable widget with hover, pressed and disabled looks.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Canvas.h"

namespace ls {

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;
  // Tints multiplied into the colour of the button's own image.
  Color normalColor{1, 1, 1, 1};
  Color hoverColor{0.92f, 0.92f, 0.92f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};

  // Presses the button as a player would: nothing happens (false) when it is inactive, disabled or
  // not interactable. Covering is checked by UiEvents, which calls this.
  bool Click();
  bool CanClick() const;

  // The tint for the current state: disabled, pressed, hovered or normal.
  Color CurrentTint() const;
  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  void SetPointerState(bool hovered, bool pressed) {
    hovered_ = hovered;
    pressed_ = pressed;
  }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace ls
