// SDL events to virtual buttons, axes, widget pointer events and text entry.
#include "platform/input/InputSdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiEvents.h"

namespace ls {
namespace {

// Turns SDL events into button, axis, pointer and text calls on Input and UiEvents. A frame runs
// BeginFrame, then Handle for its events, then EndFrame. BeginFrame settles the mouse and text
// modes that Handle relies on; Handle passes button changes on at once but only stores stick
// positions; EndFrame adds those sticks to the held keys to make the axes. Pads are kept by SDL
// instance id and fingers by finger id, so a release finds the state its press left.
const char* MouseName(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return "Mouse Left";
    case SDL_BUTTON_RIGHT: return "Mouse Right";
    case SDL_BUTTON_MIDDLE: return "Mouse Middle";
    case SDL_BUTTON_X1: return "Mouse X1";
    case SDL_BUTTON_X2: return "Mouse X2";
  }
  return "";
}

// An empty name marks a button that is not listed, and Handle drops its event. The two triggers
// are absent because SDL reports them as axes; Handle names them itself.
const char* PadName(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return "Pad A";
    case SDL_CONTROLLER_BUTTON_B: return "Pad B";
    case SDL_CONTROLLER_BUTTON_X: return "Pad X";
    case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
    case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad RB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Pad LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Pad RightStick";
  }
  return "";
}

// Cuts out stick drift below 0.15 and stretches the rest, so the output starts from 0 at the edge
// instead of jumping: 0.15 gives 0, 0.575 gives 0.5, 1 gives 1, and negative values mirror these.
float Dead(float v) { return std::abs(v) < 0.15f ? 0.0f : (v - std::copysign(0.15f, v)) / 0.85f; }

}  // namespace

InputSdl::InputSdl(SDL_Window* window, const InputSettings& settings) : window_(window) {
  ApplyBindings(settings);
  // Opens the pads that are already plugged in. SDL may announce the same pads again as added
  // devices, which OpenController tolerates.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  // Brings SDL in line with textInput_, which starts false; BeginFrame acts only on a change and
  // would not turn text input off by itself.
  SDL_StopTextInput();
}

InputSdl::~InputSdl() {
  SDL_SetRelativeMouseMode(SDL_FALSE);
  // The map holds raw SDL handles, so erasing or destroying an entry does not close its
  // controller.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

void InputSdl::ApplyBindings(const InputSettings& settings) {
  Input::SetBindings(settings.bindings);
  mouseSensitivity_ = settings.mouseSensitivity;
  invertY_ = settings.invertY;
}

void InputSdl::OpenController(int index) {
  if (!SDL_IsGameController(index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  if (!pad) return;
  // The index is only a position in SDL's current device list. Later button, axis and removal
  // events carry the instance id, so that is the key.
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(id)) {
    // Opening a controller twice gives the same handle with a raised reference count; this close
    // undoes the second open and leaves the first in force.
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[id].controller = pad;
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

Vec2 InputSdl::ToCanvas(float x, float y) const {
  // Mouse positions come in window points, which differ from drawable pixels on high-density screens.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Vec2 canvas = Canvas::DefaultSize();
  // A window without area would divide by zero, so the point goes back unscaled. Otherwise x = 640
  // in a window 1280 wide lands halfway across the canvas.
  if (w <= 0 || h <= 0) return {x, y};
  return {x / w * canvas.x, y / h * canvas.y};
}

void InputSdl::PadButton(Pad& pad, const std::string& name, bool down) {
  // The held set shows whether this is a change: insert fails if the button was already down, and
  // erase gives 0 if it was already up. Triggers depend on this, since they call here on every
  // axis event.
  if (down ? !pad.held.insert(name).second : pad.held.erase(name) == 0) return;
  // A button that several pads hold is up once the last of them lets go.
  for (auto& [id, other] : pads_)
    if (&other != &pad && other.held.count(name)) return;
  // Presses are merged like releases: if two pads press "Pad A", Input gets one down with the
  // first press and one up with the last release.
  Input::KeyEvent(name, down);
}

void InputSdl::BeginFrame() {
  bool want = Input::cursorLocked();
  if (want != relative_) {
    // Handle reads relative_ to choose between view steering and pointer events, so the mode
    // changes only here, between frames, and SDL is called only when it differs.
    relative_ = want;
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
  }
  bool typing = UiEvents::focusedField() != nullptr;
  if (typing != textInput_) {
    textInput_ = typing;
    if (typing)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

bool InputSdl::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Only presses can be taken by a text field. A release goes on to Input, so a key that was
      // down before the field got the focus does not stay held.
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode key = e.key.keysym.sym;
      // While a field has the focus, editing keys belong to it and not to the game.
      if (down && UiEvents::focusedField()) {
        bool used = true;
        switch (key) {
          case SDLK_BACKSPACE: UiEvents::Key(UiKey::Backspace); break;
          case SDLK_DELETE: UiEvents::Key(UiKey::Delete); break;
          case SDLK_LEFT: UiEvents::Key(UiKey::Left); break;
          case SDLK_RIGHT: UiEvents::Key(UiKey::Right); break;
          case SDLK_HOME: UiEvents::Key(UiKey::Home); break;
          case SDLK_END: UiEvents::Key(UiKey::End); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: UiEvents::Key(UiKey::Submit); break;
          case SDLK_ESCAPE: UiEvents::Key(UiKey::Cancel); break;
          // The key counts as used with or without Ctrl; a plain v reaches the field as a text
          // event.
          case SDLK_v:
            if (e.key.keysym.mod & KMOD_CTRL) {
              if (char* clip = SDL_GetClipboardText()) {
                UiEvents::TypeText(clip);
                // SDL hands out an allocated copy of the clipboard, which the caller must free.
                SDL_free(clip);
              }
            }
            break;
          // For example, 'a' (0x61) is swallowed here, while Tab (0x09) and the function keys,
          // whose codes lie far above 0x80, still reach the game.
          default: used = key < 0x80 && key >= 0x20;  // printable keys arrive as text events
        }
        if (used) return true;
      }
      // Auto-repeat is not a new press for the game. The test comes after the field's keys so that
      // a held Backspace goes on deleting.
      if (e.key.repeat) return true;
      const char* name = SDL_GetKeyName(key);
      if (name && *name) Input::KeyEvent(name, down);
      return true;
    }
    case SDL_TEXTINPUT: UiEvents::TypeText(e.text.text); return true;
    case SDL_MOUSEMOTION:
      // SDL also imitates a mouse from touches. The finger events below handle those, so taking
      // both would count each touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      if (relative_) {
        // Ten points of motion at sensitivity 1 add 1.0 to the axis.
        float k = 0.1f * mouseSensitivity_;
        Input::AddAxisDelta("Mouse X", e.motion.xrel * k);
        // SDL's y grows downwards; the minus makes upward motion positive, and invertY_ turns it
        // round again.
        Input::AddAxisDelta("Mouse Y", -e.motion.yrel * k * (invertY_ ? -1 : 1));
      } else {
        Vec2 p = ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        Input::SetMousePosition(p);
        UiEvents::PointerMove(p);
      }
      Input::SetTouchActive(false);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vec2 p = ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // With the cursor locked there is no pointer to put on a widget, so the left button goes
      // straight to the game.
      if (e.button.button == SDL_BUTTON_LEFT && !relative_) {
        Input::SetMousePosition(p);
        if (down) {
          UiEvents::PointerDown(p);
          // A press on a widget is the interface's; it does not also fire.
          if (UiEvents::pointerCaptured()) return true;
        } else if (UiEvents::pointerCaptured()) {
          // Capture is tested before PointerUp is called, so the answer is the one the press left
          // behind. A captured press thus gives the game neither a down nor an up.
          UiEvents::PointerUp(p);
          return true;
        } else {
          // The interface still hears of the release, and control then falls through to KeyEvent
          // so that the game's matching press ends.
          UiEvents::PointerUp(p);
        }
      }
      Input::KeyEvent(MouseName(e.button.button), down);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its steps with the opposite sign; the factor undoes that.
      float steps = static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
      Input::AddMouseScroll(steps);
      if (!relative_) UiEvents::Scroll(Input::mousePosition(), steps);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      Input::SetTouchActive(true);
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      // Finger positions are fractions of the window, while ToCanvas expects window points, hence
      // the multiplication first.
      Vec2 p = ToCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
      long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        Component* h = UiEvents::HandlerFor(UiEvents::Raycast(p));
        // The finger's role is fixed when it lands. Touch buttons come first and bypass the
        // pointer, so several can be held at once while another finger steers or works a widget.
        if (auto* tb = dynamic_cast<TouchButton*>(h)) {
          tb->Press();
          fingers_[id] = {tb, false};
        } else if (pointerFinger_ < 0 && h) {
          pointerFinger_ = id;
          // Unlike a mouse, a finger has no motion before its press, so the pointer is moved to it
          // first.
          UiEvents::PointerMove(p);
          UiEvents::PointerDown(p);
        } else {
          // A second finger on an ordinary widget also comes here, as only one finger at a time
          // can be the pointer.
          fingers_[id] = {nullptr, true};  // a finger on the view steers it
        }
      } else if (e.type == SDL_FINGERMOTION) {
        auto it = fingers_.find(id);
        if (id == pointerFinger_) {
          UiEvents::PointerMove(p);
        } else if (it != fingers_.end() && !it->second.look) {
          // Sliding off a touch button lets go of it, as a press that is abandoned; the finger then
          // does nothing until it lifts.
          if (TouchButton* tb = it->second.button.get();
              tb && UiEvents::HandlerFor(UiEvents::Raycast(p)) != tb) {
            tb->Release();
            // The entry stays, with no button and look false. Clearing the button keeps the lift
            // from calling Release again, which could take away the press of another finger on the
            // same button.
            it->second.button = nullptr;
          }
        } else if (it != fingers_.end()) {
          // The finger's delta is a fraction of the window, so it is scaled to canvas units before
          // the mouse's factor applies: 0.1 of a canvas 1920 wide, at sensitivity 1, adds 19.2.
          Vec2 canvas = Canvas::DefaultSize();
          Input::AddAxisDelta("Mouse X", e.tfinger.dx * canvas.x * 0.1f * mouseSensitivity_);
          Input::AddAxisDelta("Mouse Y",
                              -e.tfinger.dy * canvas.y * 0.1f * mouseSensitivity_ * (invertY_ ? -1 : 1));
        }
      } else {
        if (id == pointerFinger_) {
          // The release comes before the move away, so it is reported where the finger was.
          UiEvents::PointerUp(p);
          UiEvents::PointerMove({-1000, -1000});  // no hover once the finger lifts
          pointerFinger_ = -1;
        }
        if (auto it = fingers_.find(id); it != fingers_.end()) {
          if (TouchButton* tb = it->second.button.get()) tb->Release();
          fingers_.erase(it);
        }
      }
      return true;
    }
    // For an added device, which is a device index; for a removed one it is the instance id, so
    // that case can search pads_ directly.
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The pad's held buttons and sticks go with it, so nothing stays pressed.
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second.controller);
        // PadButton erases from held, so the loop walks a copy. Going through PadButton keeps a
        // button down if another pad still holds it, and the entry must stay in pads_ until this
        // is done.
        for (std::string name : std::set<std::string>(it->second.held)) PadButton(it->second, name, false);
        pads_.erase(it);
        Log::Info("Game controller disconnected");
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Input::SetTouchActive(false);
      auto it = pads_.find(e.cbutton.which);
      const char* name = PadName(e.cbutton.button);
      if (it == pads_.end() || !*name) return true;
      PadButton(it->second, name, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      if (it == pads_.end()) return true;
      Pad& pad = it->second;
      // The raw range is -32768 to 32767, so the lowest value would come out just under -1 without
      // the clamp.
      float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
      auto trigger = [this, &pad](const char* name, bool down) { PadButton(pad, name, down); };
      switch (e.caxis.axis) {
        // Sticks are only stored here; EndFrame turns them into axes, so a stick held still goes
        // on acting without new events. Both y values are negated to make up positive.
        case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = Dead(v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = -Dead(v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = Dead(v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = -Dead(v); break;
        // A trigger becomes a button at half travel: 16384 is down and 16383 is up. PadButton
        // ignores the events that do not cross that point.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger("Pad LT", v > 0.5f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger("Pad RT", v > 0.5f); break;
      }
      return true;
    }
  }
  return false;
}

void InputSdl::EndFrame() {
  Vec2 leftStick{0, 0}, rightStick{0, 0};
  for (auto& [id, pad] : pads_) {
    leftStick = leftStick + pad.leftStick;
    rightStick = rightStick + pad.rightStick;
  }
  // Two pads can add up to more than full tilt: 0.8 and 0.6 give 1.4, cut to 1. The left stick is
  // clamped below, after the keys are added.
  rightStick = {std::clamp(rightStick.x, -1.0f, 1.0f), std::clamp(rightStick.y, -1.0f, 1.0f)};
  for (const char* axis : {"Horizontal", "Vertical"}) {
    std::string a = axis;
    // Opposite keys cancel out: with both halves held, 1 - 1 gives 0.
    float v = (Input::GetButton(a + "+") ? 1.0f : 0.0f) - (Input::GetButton(a + "-") ? 1.0f : 0.0f);
    v += a == "Horizontal" ? leftStick.x : leftStick.y;
    Input::SetAxis(a, std::clamp(v, -1.0f, 1.0f));
  }
  if (rightStick != Vec2(0, 0)) {
    // A stick turns the view at a steady rate per frame.
    Input::AddAxisDelta("Mouse X", rightStick.x * 1.5f * mouseSensitivity_);
    // The stick's y was already made positive upwards when stored, so the minus used for mouse and
    // finger motion is absent.
    Input::AddAxisDelta("Mouse Y", rightStick.y * 1.5f * mouseSensitivity_ * (invertY_ ? -1 : 1));
  }
}

void InputSdl::ReleaseAll() {
  // The pads' held sets are later cleared directly, without a KeyEvent for each name. Touch
  // buttons hold their virtual button under their own name, so they are released one by one.
  Input::ReleaseKeys();
  for (auto& [id, f] : fingers_)
    if (TouchButton* tb = f.button.get()) tb->Release();
  fingers_.clear();
  // The press ends at a point far off the canvas, not on the widget where it began.
  if (pointerFinger_ >= 0) UiEvents::PointerUp({-1000, -1000});
  pointerFinger_ = -1;
  for (auto& [id, pad] : pads_) {
    pad.held.clear();
    pad.leftStick = pad.rightStick = {0, 0};
  }
  // Works out the axes again now that the sticks are zero, so movement stops without waiting for
  // the next frame.
  EndFrame();
}

}  // namespace ls
