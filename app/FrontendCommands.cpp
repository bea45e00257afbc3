// Presses and holds go through the same virtual buttons as keys and touch buttons; screenshots need
// the window and say so in a headless run.
#include "app/FrontendCommands.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/ScriptCommands.h"
#include "platform/input/Input.h"
#include "platform/render/Screenshots.h"
#include "platform/sdk/Config.h"
#include "platform/sdk/KeyNames.h"
#include "platform/ui/UiEvents.h"

namespace ls {
namespace {

// Virtual buttons a binding may name, with the axis halves left out.
bool IsVirtualButton(std::string_view name) {
  // The names come from the default bindings, not the player's current ones, so rebinding keys
  // does not change which names a script may use. An empty name never reaches back() unless a
  // binding itself were empty, because the equality is tested first.
  for (auto& [button, keys] : Config::DefaultBindings())
    if (button == name && button.back() != '+' && button.back() != '-') return true;
  return false;
}

// Uses the same axis filter as IsVirtualButton, so the names offered in help and error messages
// are the ones that are accepted. The separator goes in front of every name but the first.
std::string ButtonList() {
  std::string s;
  for (auto& [button, keys] : Config::DefaultBindings())
    if (button.back() != '+' && button.back() != '-') s += (s.empty() ? "" : ", ") + button;
  return s;
}

}  // namespace

// Each command checks all of its text before it queues anything, so a command that returns an
// Error leaves the input as it was. The frames a command runs are what deliver its queued changes
// to the game.
void RegisterFrontendCommands() {
  // Every change is queued for the next frame's start, where it goes through the same path as the
  // device events of that frame (so a tap inside one frame is kept exactly as a quick click is).
  ScriptCommands::Register(
      "press",
      "press NAME: the virtual button NAME (" + ButtonList() + ") goes down for one frame, then up for one",
      [](ScriptContext& c, std::string_view a) {
        std::string name(Trim(a));
        if (!IsVirtualButton(name))
          return CommandResult::Error("no virtual button '" + name + "'; one of " + ButtonList());
        // The frame between the two changes keeps down and up apart. The last frame delivers the
        // release, so the next command starts with the button up.
        Input::QueueButton(name, true);
        c.Frames(1);
        Input::QueueButton(name, false);
        c.Frames(1);
        return CommandResult::Ok();
      });
  ScriptCommands::Register(
      "tap", "tap NAME: the virtual button NAME goes down and up within one frame, as a quick click does",
      [](ScriptContext& c, std::string_view a) {
        std::string name(Trim(a));
        if (!IsVirtualButton(name))
          return CommandResult::Error("no virtual button '" + name + "'; one of " + ButtonList());
        // Both changes are queued before any frame runs, which is the difference from press.
        Input::QueueButton(name, true);
        Input::QueueButton(name, false);
        c.Frames(2);  // the frame that sees it down, the one that sees it up
        return CommandResult::Ok();
      });
  ScriptCommands::Register(
      "hold", "hold NAME SECONDS: the virtual button NAME stays down for SECONDS of frames, then goes up",
      [](ScriptContext& c, std::string_view a) {
        std::string name(NextWord(a));
        if (!IsVirtualButton(name))
          return CommandResult::Error("no virtual button '" + name + "'; one of " + ButtonList());
        std::string secs(Trim(a));
        char* end = nullptr;
        double s = std::strtod(secs.c_str(), &end);
        // Infinity and NaN are refused by name because NaN would slip through the range
        // comparisons. The upper limit also keeps the frame count small enough for an int: 3600 s
        // is 216000 frames.
        if (secs.empty() || end != secs.c_str() + secs.size() || !std::isfinite(s) || s < 0 || s > 3600)
          return CommandResult::Error("hold wants NAME SECONDS, such as 'hold Fire 0.5'");
        Input::QueueButton(name, true);
        // Sixty frames count as one second, so 0.5 gives 30. At least one frame runs even for 0 or
        // 0.001 s, since otherwise the button would go down and up within the same frame.
        c.Frames(std::max(1, static_cast<int>(std::llround(s * 60))));
        Input::QueueButton(name, false);
        c.Frames(1);
        return CommandResult::Ok();
      });
  ScriptCommands::Register(
      "key",
      "key NAME: the key NAME (SDL's name: Return, Escape, Down, Tab, F11...; a modifier may lead, as in "
      "Shift+Tab or Alt+Return) goes down and up as a real key press does",
      [](ScriptContext& c, std::string_view a) {
        std::string chord(Trim(a));
        std::string modifier;
        // Maps the short word in a script to the key name that is queued; the left-hand key stands
        // for the modifier.
        static const std::pair<const char*, const char*> modifiers[] = {
            {"Shift", "Left Shift"}, {"Alt", "Left Alt"}, {"Ctrl", "Left Ctrl"}};
        // Something must follow the plus sign: "Shift+Tab" splits into "Left Shift" and "Tab",
        // while "Shift+" is left whole and looked up as a key name. The match is case-sensitive.
        for (auto [prefix, key] : modifiers)
          if (chord.size() > std::strlen(prefix) + 1 && chord.starts_with(prefix) &&
              chord[std::strlen(prefix)] == '+') {
            modifier = key;
            chord = chord.substr(std::strlen(prefix) + 1);
          }
        std::optional<std::string> key = KeyNames::Canonical(chord);
        if (!key)
          return CommandResult::Error("no key '" + chord +
                                      "'; keys are named as SDL names them (Return, Escape, Down, Tab)");
        // The modifier goes down before the key and comes up after it, so it is held at both of
        // the key's events. Reversing either order would let the key arrive without it.
        if (!modifier.empty()) Input::QueueKey(modifier, true);
        Input::QueueKey(*key, true);
        c.Frames(1);
        Input::QueueKey(*key, false);
        if (!modifier.empty()) Input::QueueKey(modifier, false);
        c.Frames(1);
        return CommandResult::Ok();
      });
  ScriptCommands::Register(
      "wheel",
      "wheel STEPS: the mouse wheel turns STEPS notches (positive away from the player) in one frame",
      [](ScriptContext& c, std::string_view a) {
        std::string t(Trim(a));
        char* end = nullptr;
        long steps = std::strtol(t.c_str(), &end, 10);
        // Text with no number in it gives 0 and is refused with a real 0, which would turn
        // nothing. A number too big for a long is clamped by strtol and then falls outside the
        // range.
        if (t.empty() || end != t.c_str() + t.size() || steps == 0 || steps < -100 || steps > 100)
          return CommandResult::Error(
              "wheel wants a whole number of notches from -100 to 100, such as 'wheel 3'");
        // With the pointer free the interface under it scrolls, as it does for the real wheel.
        if (!Input::cursorLocked()) UiEvents::Scroll(Input::mousePosition(), static_cast<float>(steps));
        // Queued whether or not the interface was scrolled above, so game code reading the wheel
        // sees it in the next frame in both cases.
        Input::QueueScroll(static_cast<float>(steps));
        c.Frames(1);
        return CommandResult::Ok();
      });
  ScriptCommands::Register("screenshot", "screenshot FILE: writes a PNG of the window (windowed runs only)",
                           [](ScriptContext&, std::string_view a) {
                             // The whole rest of the line is the path, so it may contain spaces.
                             std::string path(Trim(a));
                             if (path.empty()) return CommandResult::Error("screenshot wants a FILE");
                             std::string error;
                             // No frame is run first; a script that wants later changes in the
                             // picture must let frames pass before this command.
                             if (!Screenshots::Take(path, error))
                               return CommandResult::Error("screenshot: " + error);
                             return CommandResult::Ok();
                           });
}

}  // namespace ls
