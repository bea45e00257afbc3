// Virtual button, raw key and axis state.
#include "platform/input/Input.h"

#include <deque>
#include <set>

#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

// One button or key. `changed` marks a change already made this frame: a further change waits in
// `later` so that the frame in between sees it, and a press never vanishes inside one frame.
struct ButtonState {
  // Who holds this down, by name. The wanted state is down while this set is not empty, so one
  // holder letting go does not release it for another.
  std::set<std::string, std::less<>> holders;
  bool down = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool changed = false;
  // Changes still to be made, oldest first. Want drops a repeat of the last entry, so the values
  // alternate and each one is a real change when its frame comes.
  std::deque<bool> later;

  void Apply(bool d) {
    if (d == down) return;
    down = d;
    (d ? pressedThisFrame : releasedThisFrame) = true;
    changed = true;
  }
  // The held state wanted now; made at once or, after a change this frame, in a later frame.
  void Want(bool d) {
    // Compared with the last waiting change, not with `down`. If down, up and down again arrive in
    // one frame, the first is applied and the other two wait; judged against `down`, the second
    // press would be lost.
    bool last = later.empty() ? down : later.back();
    if (d == last) return;
    if (changed || !later.empty())
      later.push_back(d);
    else
      Apply(d);
  }
  // Starts a new frame: clears the edges first, then makes at most one waiting change. Apply sets
  // `changed` again, so a new change arriving in this frame queues up behind it.
  void Roll() {
    pressedThisFrame = releasedThisFrame = changed = false;
    if (!later.empty()) {
      Apply(later.front());
      later.pop_front();
    }
  }
};

using Buttons = std::map<std::string, ButtonState, std::less<>>;

// One change put off until the next BeginFrame. `name` and `down` serve buttons and keys,
// `notches` only the wheel.
struct Queued {
  enum Kind { Button, Key, Scroll } kind;
  std::string name;
  bool down = false;
  float notches = 0;
};

struct InputState {
  Buttons buttons;
  Buttons keys;
  // The bindings turned round, from a key to the buttons it drives, so that KeyEvent needs a
  // single lookup.
  std::map<std::string, std::vector<std::string>, std::less<>> bySource;
  std::map<std::string, float, std::less<>> axes;
  std::map<std::string, float, std::less<>> deltas;
  Vec2 mouse{640, 360};
  float scroll = 0;
  std::vector<Queued> queued;
  std::string lastSource;
  bool cursorLocked = false;
  bool touch = false;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
InputState& S() {
  static InputState s;
  return s;
}
const ProcessState::Part kResetInput{[] { Input::Reset(); }};

// Does not add an entry, so asking about a name nobody has fed reads as up and leaves the map
// alone.
ButtonState* Find(Buttons& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

ButtonState& Get(Buttons& map, std::string_view name) {
  auto it = map.find(name);
  if (it == map.end()) it = map.emplace(std::string(name), ButtonState{}).first;
  return it->second;
}

// Adds or removes one holder and then asks for the state that results. With two keys on one
// button, releasing the first still leaves a holder, so Want(true) changes nothing.
void Hold(ButtonState& b, std::string_view holder, bool down) {
  if (down)
    b.holders.emplace(holder);
  else if (auto it = b.holders.find(holder); it != b.holders.end())
    b.holders.erase(it);
  b.Want(!b.holders.empty());
}

const char* SourceOf(std::string_view key) {
  if (key.starts_with("Mouse ")) return "mouse";
  if (key.starts_with("Pad ")) return "pad";
  return "keyboard";
}

}  // namespace

bool Input::GetButton(std::string_view name) {
  auto* b = Find(S().buttons, name);
  return b && b->down;
}
bool Input::GetButtonDown(std::string_view name) {
  auto* b = Find(S().buttons, name);
  return b && b->pressedThisFrame;
}
bool Input::GetButtonUp(std::string_view name) {
  auto* b = Find(S().buttons, name);
  return b && b->releasedThisFrame;
}
bool Input::GetKey(std::string_view key) {
  auto* b = Find(S().keys, key);
  return b && b->down;
}
bool Input::GetKeyDown(std::string_view key) {
  auto* b = Find(S().keys, key);
  return b && b->pressedThisFrame;
}
bool Input::GetKeyUp(std::string_view key) {
  auto* b = Find(S().keys, key);
  return b && b->releasedThisFrame;
}
const std::string& Input::lastSource() { return S().lastSource; }

// The sum of the value last set, which stays until it is set again, and this frame's deltas, which
// BeginFrame clears.
float Input::GetAxis(std::string_view name) {
  float v = 0;
  if (auto it = S().axes.find(name); it != S().axes.end()) v += it->second;
  if (auto it = S().deltas.find(name); it != S().deltas.end()) v += it->second;
  return v;
}

void Input::SetBindings(const std::map<std::string, std::vector<std::string>>& bindings) {
  // Keys held across the change let go of what they drove, so nothing stays stuck.
  for (auto& [name, b] : S().buttons) {
    // Drops only holders that are known raw keys; holds by other names, such as an on-screen
    // button's, survive the change.
    for (auto it = b.holders.begin(); it != b.holders.end();)
      it = S().keys.count(*it) ? b.holders.erase(it) : std::next(it);
    // The release is asked for before the new table is applied. A held key that still drives the
    // same button therefore gives one frame up and then a fresh press, since the renewed hold
    // waits for the next frame.
    b.Want(!b.holders.empty());
  }
  S().bySource.clear();
  for (auto& [target, keys] : bindings)
    for (auto& k : keys) S().bySource[k].push_back(target);
  // Keys that are physically down take hold of their buttons under the new table without having to
  // be pressed again.
  for (auto& [key, k] : S().keys)
    if (k.holders.count("") && S().bySource.count(key))
      for (const std::string& t : S().bySource.find(key)->second) Hold(Get(S().buttons, t), key, true);
}

void Input::KeyEvent(std::string_view key, bool down) {
  if (key.empty()) return;
  ButtonState& k = Get(S().keys, key);
  // Tests the holder, not `down`, which can lag behind while changes wait.
  if (down == (k.holders.count("") > 0)) return;  // a repeat, or a release of a key never pressed
  Hold(k, "", down);
  if (down) {
    S().lastSource = SourceOf(key);
    S().touch = false;
  }
  // The key's own name is the holder, which keeps several keys on one button apart.
  if (auto it = S().bySource.find(key); it != S().bySource.end())
    for (const std::string& t : it->second) Hold(Get(S().buttons, t), key, down);
}

void Input::SetButton(std::string_view name, bool down) { HoldButton(name, "", down); }

void Input::HoldButton(std::string_view name, std::string_view holder, bool down) {
  Hold(Get(S().buttons, name), holder, down);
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
  S().queued.push_back({Queued::Button, std::string(name), down});
}
void Input::QueueKey(std::string_view key, bool down) {
  S().queued.push_back({Queued::Key, std::string(key), down});
}
void Input::QueueScroll(float notches) { S().queued.push_back({Queued::Scroll, "", false, notches}); }

void Input::SetCursorLocked(bool locked) { S().cursorLocked = locked; }
bool Input::cursorLocked() { return S().cursorLocked; }
void Input::SetTouchActive(bool active) {
  S().touch = active;
  if (active) S().lastSource = "touch";
}
bool Input::touchActive() { return S().touch; }

// The order matters. States roll and the per-frame sums are cleared first, so that queued changes
// count as this frame's: a queued scroll added before the clearing would be wiped.
void Input::BeginFrame() {
  for (auto& [name, b] : S().buttons) b.Roll();
  for (auto& [name, k] : S().keys) k.Roll();
  S().deltas.clear();
  S().scroll = 0;
  auto queued = std::move(S().queued);
  // A moved-from vector has no promised contents, so it is emptied explicitly.
  S().queued.clear();
  for (Queued& q : queued) {
    switch (q.kind) {
      case Queued::Button: SetButton(q.name, q.down); break;
      case Queued::Key: KeyEvent(q.name, q.down); break;
      case Queued::Scroll: AddMouseScroll(q.notches); break;
    }
  }
}

// Goes through KeyEvent so that the bound buttons let go too. A key pressed earlier in the same
// frame still reads down for that frame, and its release waits for the next.
void Input::ReleaseKeys() {
  std::vector<std::string> held;
  for (auto& [key, k] : S().keys)
    if (k.holders.count("")) held.push_back(key);
  for (const std::string& key : held) KeyEvent(key, false);
}

// Also drops queued changes and the cursor lock, and puts the mouse back at 640, 360.
void Input::Reset() { S() = InputState{}; }

}  // namespace ls
