// Keyboard and pad navigation of the interface: a focus that moves between the interactable widgets of
// the topmost popup or screen in reading order, presses the focused one, and the back keys. Mouse use
// hides the focus ring until a key is used again.
#pragma once

#include <vector>

#include "platform/ui/UiTree.h"

namespace ls {

class Component;
class FocusScope;

class UiNavigator {
 public:
  enum class Move { Next, Previous };

  // The topmost active modal scope in drawing order, or null when only screens are open.
  static FocusScope* ModalScope();
  // The widgets that take the focus now: the interactable buttons, sliders and input fields of the modal
  // scope (or, with none open, of every canvas), visible on screen, in reading order (top to bottom,
  // then left to right).
  static std::vector<UiNode> Targets();

  // The focused widget; it starts on the scope's initial widget and follows the scope as popups open
  // and close. Null when nothing can take the focus.
  static Component* Focused();
  static void SetFocus(Component* widget);
  // Whether the ring shows: after a navigation key, until the mouse is used.
  static bool ringVisible();

  // One step through the targets, wrapping at both ends.
  static bool Navigate(Move move);
  // Presses the focused widget (a button clicks, a field takes the typing focus).
  static bool Submit();
  // Left and right on a focused slider: a tenth of its range (one step for whole numbers).
  static bool Nudge(int direction);
  // Back: the topmost popup's cancel, or with none open the back of the screen's own scope.
  static bool Back();

  // Reads this frame's keys and acts on them (step 1 of the frame, after the input backend).
  static void Step();
  // True when Step used a Submit, Back or Pause press this frame, so play code leaves it alone.
  static bool consumedThisFrame();
  // While something takes raw keys itself (a key being rebound), navigation leaves every key alone.
  static void SetKeysTaken(bool taken);
  // The mouse moved or clicked: the ring hides.
  static void PointerUsed();
  // Forgets the focus (scene changes, tests).
  static void Reset();
};

}  // namespace ls
