// Presses and holds go through the same virtual buttons as keys and touch buttons; screenshots need
// the window and say so in a headless run.
#include "app/FrontendCommands.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/ScriptCommands.h"
#include "platform/input/Input.h"
#include "platform/render/Screenshots.h"
#include "platform/sdk/Config.h"

namespace ls {
namespace {

// Virtual buttons a binding may name, with the axis halves left out.
bool IsVirtualButton(std::string_view name) {
  for (auto& [button, keys] : Config::DefaultBindings())
    if (button == name && button.back() != '+' && button.back() != '-') return true;
  return false;
}

std::string ButtonList() {
  std::string s;
  for (auto& [button, keys] : Config::DefaultBindings())
    if (button.back() != '+' && button.back() != '-') s += (s.empty() ? "" : ", ") + button;
  return s;
}

}  // namespace

void RegisterFrontendCommands() {
  ScriptCommands::Register(
      "press",
      "press NAME: the virtual button NAME (Fire, Zoom, Reload, Pause, Back, Submit) goes down for one frame",
      [](ScriptContext& c, std::string_view a) {
        std::string name(Trim(a));
        if (!IsVirtualButton(name))
          return CommandResult::Error("no virtual button '" + name + "'; one of " + ButtonList());
        Input::QueueButton(name, true);
        c.Frames(1);
        Input::QueueButton(name, false);
        c.Frames(1);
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
        if (secs.empty() || end != secs.c_str() + secs.size() || !std::isfinite(s) || s < 0 || s > 3600)
          return CommandResult::Error("hold wants NAME SECONDS, such as 'hold Fire 0.5'");
        Input::QueueButton(name, true);
        c.Frames(std::max(1, static_cast<int>(std::llround(s * 60))));
        Input::QueueButton(name, false);
        c.Frames(1);
        return CommandResult::Ok();
      });
  ScriptCommands::Register("screenshot", "screenshot FILE: writes a PNG of the window (windowed runs only)",
                           [](ScriptContext&, std::string_view a) {
                             std::string path(Trim(a));
                             if (path.empty()) return CommandResult::Error("screenshot wants a FILE");
                             std::string error;
                             if (!Screenshots::Take(path, error))
                               return CommandResult::Error("screenshot: " + error);
                             return CommandResult::Ok();
                           });
}

}  // namespace ls
