// Named virtual buttons ("Fire", "Zoom", "Reload", "AutoFire", "HoldBreath", "Pause", "Back", "Submit",
// ...) and axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y"), and the raw keys behind them. Backends
// and automation feed them; rules read them.
//
// Every press is kept: a key or button that goes down and up between two frames reads down (and
// "down this frame") for one frame and up ("up this frame") on the next. A button changes at most once
// a frame; later changes wait for the frames that follow, one each.
//
// How a menu reads a key press: prefer a virtual button, so the player's bindings apply —
// `Input::GetButtonDown("Back")` (Escape, Backspace, Pad B), `"Submit"` (Return, Pad A), `"Pause"`.
// For a key that no binding names (arrows or Tab for focus), read the raw key by its config-file name:
// `Input::GetKeyDown("Tab")`, `Input::GetKeyDown("Down")`, `Input::GetKeyDown("Pad Down")`. Both keep
// quick taps the same way.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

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

  // Raw keys, mouse and pad buttons by the names the settings file uses ("Space", "Mouse Left",
  // "Pad A", "Left Shift"), with the same edges as the virtual buttons.
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  // The last source that went down: "keyboard", "mouse", "pad" or "touch" ("" before any).
  static const std::string& lastSource();

  // The key → virtual button table (a virtual button, or an axis half "Horizontal+", to its keys).
  static void SetBindings(const std::map<std::string, std::vector<std::string>>& bindings);
  // A key, mouse button or pad button went down or up: the path of every real device event. It moves
  // the raw key and every virtual button bound to it.
  static void KeyEvent(std::string_view key, bool down);

  // Feeding a virtual button directly (on-screen buttons, automation, tests). A button is down while any
  // holder holds it; SetButton is the anonymous holder.
  static void SetButton(std::string_view name, bool down);
  static void HoldButton(std::string_view name, std::string_view holder, bool down);
  static void SetAxis(std::string_view name, float value);
  // Adds to an axis for this frame only (mouse motion).
  static void AddAxisDelta(std::string_view name, float delta);

  // Mouse position in reference-canvas pixels (1280x720, origin top left) and the wheel.
  static Vec2 mousePosition();
  static void SetMousePosition(Vec2 canvasPixels);
  // Wheel notches this frame: positive away from the player.
  static float mouseScrollDelta();
  static void AddMouseScroll(float delta);

  // Changes that take effect at the next BeginFrame, in order, through the same paths as events that
  // arrive during that frame (the automation's press, tap, key and wheel).
  static void QueueButton(std::string_view name, bool down);
  static void QueueKey(std::string_view key, bool down);
  static void QueueScroll(float notches);

  // Play asks for the mouse to steer the view (relative mode); menus give the pointer back.
  static void SetCursorLocked(bool locked);
  static bool cursorLocked();
  // Set by the backend when the last input came from a touch screen, so touch buttons show; any mouse,
  // key or pad press clears it.
  static void SetTouchActive(bool active);
  static bool touchActive();

  // Called at step 1 of each frame, before the backend feeds this frame's events: rolls the
  // "this frame" states, applies the changes held back from the last frame and the queued ones, and
  // clears per-frame axis deltas and the wheel.
  static void BeginFrame();
  // Lets go of every key (focus lost), so nothing stays stuck down.
  static void ReleaseKeys();
  // Forgets every state, bindings included (tests, scene-independent).
  static void Reset();
};

}  // namespace ls
