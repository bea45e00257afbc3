// Virtual button and axis state.
#include "platform/input/Input.h"

#include <map>
#include <vector>

#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

struct ButtonState {
  bool down = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

struct InputState {
  std::map<std::string, ButtonState, std::less<>> buttons;
  std::map<std::string, float, std::less<>> axes;
  std::map<std::string, float, std::less<>> deltas;
  Vec2 mouse{640, 360};
  float scroll = 0;
  std::vector<std::pair<std::string, bool>> queued;
  bool cursorLocked = false;
  bool touch = false;
};

InputState& S() {
  static InputState s;
  return s;
}

const ProcessState::Part kResetInput{[] { Input::Reset(); }};

ButtonState* FindButton(std::string_view name) {
  auto it = S().buttons.find(name);
  return it == S().buttons.end() ? nullptr : &it->second;
}

}  // namespace

bool Input::GetButton(std::string_view name) {
  auto* b = FindButton(name);
  return b && b->down;
}
bool Input::GetButtonDown(std::string_view name) {
  auto* b = FindButton(name);
  return b && b->pressedThisFrame;
}
bool Input::GetButtonUp(std::string_view name) {
  auto* b = FindButton(name);
  return b && b->releasedThisFrame;
}
float Input::GetAxis(std::string_view name) {
  float v = 0;
  if (auto it = S().axes.find(name); it != S().axes.end()) v += it->second;
  if (auto it = S().deltas.find(name); it != S().deltas.end()) v += it->second;
  return v;
}

void Input::SetButton(std::string_view name, bool down) {
  auto it = S().buttons.find(name);
  if (it == S().buttons.end()) it = S().buttons.emplace(std::string(name), ButtonState{}).first;
  ButtonState& b = it->second;
  if (down && !b.down) b.pressedThisFrame = true;
  if (!down && b.down) b.releasedThisFrame = true;
  b.down = down;
}

void Input::SetAxis(std::string_view name, float value) {
  auto it = S().axes.find(name);
  if (it == S().axes.end())
    S().axes.emplace(std::string(name), value);
  else
    it->second = value;
}

void Input::AddAxisDelta(std::string_view name, float delta) {
  auto it = S().deltas.find(name);
  if (it == S().deltas.end())
    S().deltas.emplace(std::string(name), delta);
  else
    it->second += delta;
}

Vec2 Input::mousePosition() { return S().mouse; }
void Input::SetMousePosition(Vec2 p) { S().mouse = p; }
float Input::mouseScrollDelta() { return S().scroll; }
void Input::AddMouseScroll(float delta) { S().scroll += delta; }

void Input::QueueButton(std::string_view name, bool down) {
  S().queued.emplace_back(std::string(name), down);
}

void Input::SetCursorLocked(bool locked) { S().cursorLocked = locked; }
bool Input::cursorLocked() { return S().cursorLocked; }
void Input::SetTouchActive(bool active) { S().touch = active; }
bool Input::touchActive() { return S().touch; }

void Input::BeginFrame() {
  for (auto& [name, b] : S().buttons) b.pressedThisFrame = b.releasedThisFrame = false;
  S().deltas.clear();
  S().scroll = 0;
  auto queued = std::move(S().queued);
  S().queued.clear();
  for (auto& [name, down] : queued) SetButton(name, down);
}

void Input::Reset() { S() = InputState{}; }

}  // namespace ls
