// Pointer and keyboard events for the interface. The mouse, touches and the automation's `click`
// all come here, so a covered, inactive or disabled widget behaves the same for each of them.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Component;
class InputField;

enum class ClickOutcome {
  Clicked,          // a button ran its handlers, a slider moved, a field took focus
  NotInteractable,  // the widget (or a canvas group above it) refuses interaction
  Inactive,         // the object is inactive or its component disabled
  Covered,          // something else takes the click at the widget's centre
  NothingThere,     // no widget takes clicks at the point
  NoWidget,         // the object carries no button, slider or input field
};

struct ClickResult {
  ClickOutcome outcome = ClickOutcome::NothingThere;
  std::string detail;  // one line for the log or a script error
  bool clicked() const { return outcome == ClickOutcome::Clicked; }
};

enum class UiKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

class UiEvents {
 public:
  // The top-most object that takes clicks at a canvas point, or null.
  static GameObject* Raycast(Vec2 canvasPoint);
  // True when the object itself is a target of hit-testing (an enabled image or label that takes rays).
  static bool TakesClicks(const GameObject* object);
  // The button, slider or input field that a click on `hit` reaches: the nearest up the tree.
  static Component* HandlerFor(GameObject* hit);

  // A whole click (down and up) at a canvas point.
  static ClickResult ClickAt(Vec2 canvasPoint);
  // A click on an object's centre, as a player would make it (the automation's `click`).
  static ClickResult ClickObject(GameObject* target);

  // The pointer, in canvas pixels.
  static void PointerMove(Vec2 canvasPoint);
  static void PointerDown(Vec2 canvasPoint);
  static void PointerUp(Vec2 canvasPoint);
  static void Scroll(Vec2 canvasPoint, float steps);
  // True while the last pointer press landed on a widget (so play ignores it).
  static bool pointerCaptured();
  static bool IsPointerOverWidget(Vec2 canvasPoint) { return Raycast(canvasPoint) != nullptr; }

  // Keyboard entry into the focused field. TypeText returns the characters taken.
  static int TypeText(std::string_view utf8);
  static bool Key(UiKey key);
  static InputField* focusedField();
  static void Focus(InputField* field);

  // Forgets pointer and focus state (scene changes, tests).
  static void Reset();
};

}  // namespace ls
