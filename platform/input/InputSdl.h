// Feeds Input and the interface from SDL: keyboard, mouse (relative while play locks the cursor),
// game controllers and touch, through the bindings of the config file. Front end only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"
#include "platform/input/InputSettings.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace ls {

class TouchButton;

class InputSdl {
 public:
  InputSdl(SDL_Window* window, const InputSettings& settings);
  ~InputSdl();
  InputSdl(const InputSdl&) = delete;
  InputSdl& operator=(const InputSdl&) = delete;

  void ApplyBindings(const InputSettings& settings);
  // Before the frame's events.
  void BeginFrame();
  // One event; returns true when it was input.
  bool Handle(const SDL_Event& e);
  // After the frame's events: the movement axes from the keys and sticks held.
  void EndFrame();
  // Lets go of everything (focus lost), so no key stays stuck down.
  void ReleaseAll();

 private:
  Vec2 ToCanvas(float windowX, float windowY) const;
  struct Pad;
  // Passes a pad button to Input as it changes, so a quick press inside one frame is kept.
  void PadButton(Pad& pad, const std::string& name, bool down);
  void OpenController(int index);

  SDL_Window* window_;
  float mouseSensitivity_ = 1;
  bool invertY_ = false;
  bool relative_ = false;
  // Each pad keeps its own buttons and sticks, so pulling one out leaves another's state alone.
  struct Pad {
    _SDL_GameController* controller = nullptr;
    std::set<std::string> held;
    Vec2 leftStick{0, 0}, rightStick{0, 0};
  };
  std::map<int, Pad> pads_;
  // A finger down on a touch button holds it until it lifts or slides off; one down on the view steers.
  struct Finger {
    ls::Handle<TouchButton> button;
    bool look = false;
  };
  std::map<long long, Finger> fingers_;
  long long pointerFinger_ = -1;  // the finger that acts as the pointer on widgets
  bool textInput_ = false;
};

}  // namespace ls
