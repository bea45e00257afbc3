// Named virtual buttons ("Fire", "Zoom", "Reload", "Pause", "Back", "Submit") and axes
// ("Horizontal", "Vertical", "Mouse X", "Mouse Y"). Backends and automation feed them; rules read them.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/MathUtil.h"

namespace ls {

class Input {
 public:
  // Held now.
  static bool GetButton(std::string_view name);
  // Went down / up during this frame.
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static float GetAxis(std::string_view name);

  // Feeding, from the SDL backend, the on-screen buttons and the automation.
  static void SetButton(std::string_view name, bool down);
  static void SetAxis(std::string_view name, float value);
  // Adds to an axis for this frame only (mouse motion).
  static void AddAxisDelta(std::string_view name, float delta);

  // Mouse position in reference-canvas pixels (1280x720, origin top left) and the primary button.
  static Vec2 mousePosition();
  static void SetMousePosition(Vec2 canvasPixels);
  static float mouseScrollDelta();
  static void AddMouseScroll(float delta);

  // A press or release that takes effect at the next BeginFrame, so "down this frame" holds during the
  // frame that follows (the automation's press and hold).
  static void QueueButton(std::string_view name, bool down);

  // Play asks for the mouse to steer the view (relative mode); menus give the pointer back.
  static void SetCursorLocked(bool locked);
  static bool cursorLocked();
  // Set by the backend when the last input came from a touch screen, so touch buttons show.
  static void SetTouchActive(bool active);
  static bool touchActive();

  // Called at step 1 of each frame, before the backend feeds this frame's events: rolls the
  // "this frame" states and clears per-frame axis deltas.
  static void BeginFrame();
  // Forgets every state (tests, scene-independent).
  static void Reset();
};

}  // namespace ls
