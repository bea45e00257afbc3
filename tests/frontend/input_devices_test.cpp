// The SDL input backend driven by SDL's virtual game controllers and pushed finger events, so the pad
// and touch paths run without the devices.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputSdl.h"
#include "platform/input/TouchButton.h"
#include "platform/sdk/Config.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchControls.h"
#include "platform/ui/UiEvents.h"

namespace ls {
namespace {

// The hidden window and Display both get this size, and Finger divides by it, so canvas point
// (640, 360) goes out as (0.5, 0.5).
constexpr int kWidth = 1280, kHeight = 720;

// Gives each test its own SDL session, window, engine and input backend. A test changes a virtual
// pad or queues events, calls Frame so the backend takes them in, then reads the result from
// Input. Input and UiEvents keep static state that outlives the fixture, so they are reset on the
// way in and on the way out.
class DeviceInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps a driver already chosen in the environment. SDL reads these
    // while it starts, so they must be set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The hidden test window never has the focus; pad events must still arrive.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // GTEST_SKIP returns from SetUp, yet TearDown still runs, so TearDown has to cope with
    // whatever was not reached here.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
      GTEST_SKIP() << "SDL cannot start here: " << SDL_GetError();
    // Set as soon as SDL_Init succeeds, so SDL is shut down even when opening the window fails and
    // the test is skipped.
    started_ = true;
    window_ = SDL_CreateWindow("devices", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << "SDL cannot open a window here: " << SDL_GetError();
    Input::Reset();
    UiEvents::Reset();
    Display::SetSize({kWidth, kHeight});
    input_ = std::make_unique<InputSdl>(window_, config_);
    Frame();  // drains the start-up events
  }

  void TearDown() override {
    // The backend goes first, while SDL, the pads and the window it was given still exist. Left to
    // the member destructors, it would be destroyed after SDL_Quit.
    input_.reset();
    for (auto& [joystick, id] : pads_) SDL_JoystickClose(joystick);
    pads_.clear();
    // Counts down because detaching a device shifts the indices after it. Going up with pads at 0
    // and 1, detaching 0 would move the other to 0 and the loop would end without reaching it.
    // Real devices are left alone.
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_Quit();
    Input::Reset();
    UiEvents::Reset();
  }

  // One frame as the game runs it: roll the states, feed the events, then step the engine.
  void Frame() {
    Input::BeginFrame();
    input_->BeginFrame();
    SDL_Event e;
    // Polling also updates SDL's joysticks, which is how a virtual button or axis set by a test
    // turns into a controller event. Window events are taken off the queue but not passed on, so
    // what happens to the hidden window cannot disturb held input.
    while (SDL_PollEvent(&e))
      if (e.type != SDL_WINDOWEVENT) input_->Handle(e);
    input_->EndFrame();
    // The step is a fixed 1/60 s however long the frame really took, so values compared between
    // frames do not depend on the machine's speed.
    engine_.Frame(1.0 / 60);
  }

  // Plugs in a virtual pad laid out as a standard game controller; returns its joystick.
  SDL_Joystick* PlugPad() {
    // Zeroed first, so the fields not set below, the callbacks among them, stay empty.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full count of controller axes and buttons, joystick indices line up with the
    // SDL_CONTROLLER_* values, which is why tests can pass those straight to the
    // SDL_JoystickSetVirtual* calls.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    // EXPECT with an explicit return, because ASSERT works only in functions that return void.
    // Callers get nullptr on failure and must check for it.
    EXPECT_GE(index, 0) << SDL_GetError();
    if (index < 0) return nullptr;
    EXPECT_TRUE(SDL_IsGameController(index)) << "no controller mapping for the virtual pad";
    // This is the fixture's own hold on the device, needed to set its state. SDL counts the opens
    // of a joystick, so closing this one does not undo an open made by the backend.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    if (!joystick) return nullptr;
    // Triggers rest fully released, as a real pad's do.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    // At 0 a trigger would read as half pulled, since the mapping takes the whole axis, from
    // minimum to maximum, as its travel.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    pads_.emplace_back(joystick, SDL_JoystickInstanceID(joystick));
    // Lets the backend receive the device-added event and the resting triggers before the test
    // touches the pad.
    Frame();
    return joystick;
  }

  // Detaches the pad while it is still open, as when a player pulls the cable, then runs one
  // frame. On return Input shows the very frame in which the removal was handled, so a GetButtonUp
  // caused by it can still be seen.
  void UnplugPad(SDL_Joystick* joystick) {
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    // Searches by instance id, which stays with the device, because its index may have changed
    // since it was plugged in.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) {
        ASSERT_EQ(SDL_JoystickDetachVirtual(i), 0) << SDL_GetError();
      }
    }
    for (auto it = pads_.begin(); it != pads_.end(); ++it)
      if (it->first == joystick) {
        SDL_JoystickClose(joystick);
        // Taken off the list so TearDown does not close the same handle a second time.
        pads_.erase(it);
        break;
      }
    Frame();
  }

  // Queues one finger event; nothing reacts until the next Frame. SDL gives finger positions and
  // movements as fractions of the window, hence the divisions: a move of (40, -20) becomes dx
  // 0.03125 and dy about -0.028, y growing downwards. SDL does not work out the movement of a
  // pushed event, so the caller must pass a `moved` that agrees with the points.
  static void Finger(Uint32 type, SDL_FingerID finger, Vec2 canvasPoint, Vec2 moved = {0, 0}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = canvasPoint.x / kWidth;
    e.tfinger.y = canvasPoint.y / kHeight;
    e.tfinger.dx = moved.x / kWidth;
    e.tfinger.dy = moved.y / kHeight;
    e.tfinger.pressure = 1;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  // The standard touch controls on a canvas, shown as they are while touch is in use.
  Transform* TouchPanel() {
    // Switched on before the controls are made and the frame is run, so that fingers have visible
    // buttons to land on.
    Input::SetTouchActive(true);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = TouchControls::Create(canvas->transform());
    Frame();
    return panel->transform();
  }
  // Looks for the child named after the button plus "Touch", so "Fire" finds "FireTouch". A
  // missing child fails the test but yields (0, 0), so the test carries on without dereferencing
  // null.
  static Vec2 CentreOf(Transform* panel, const std::string& button) {
    Transform* t = panel->Find(button + "Touch");
    EXPECT_NE(t, nullptr) << button;
    return t ? t->gameObject()->GetComponent<RectTransform>()->WorldRect().center() : Vec2{0, 0};
  }

  Config config_;
  Engine engine_;
  SDL_Window* window_ = nullptr;
  bool started_ = false;
  std::unique_ptr<InputSdl> input_;
  // Pads opened by PlugPad and not yet unplugged; TearDown closes what is left.
  std::vector<std::pair<SDL_Joystick*, SDL_JoystickID>> pads_;
};

// Down this frame once, then held, then up this frame once.
void ExpectPressCycle(const std::string& button, const std::function<void(bool)>& set,
                      const std::function<void()>& frame) {
  // Callers run this in a loop, so the trace tells which button a failure belongs to.
  SCOPED_TRACE(button);
  set(true);
  // `set` only changes the device; the new state reaches Input when this frame polls it.
  frame();
  EXPECT_TRUE(Input::GetButtonDown(button));
  EXPECT_TRUE(Input::GetButton(button));
  frame();
  EXPECT_FALSE(Input::GetButtonDown(button)) << "down only in the frame it went down";
  EXPECT_TRUE(Input::GetButton(button));
  set(false);
  frame();
  EXPECT_TRUE(Input::GetButtonUp(button));
  EXPECT_FALSE(Input::GetButton(button));
  // The release must last a single frame, just as the press did.
  frame();
  EXPECT_FALSE(Input::GetButtonUp(button));
}

TEST_F(DeviceInput, PadButtonsAndTriggersReachTheirVirtualButtons) {
  SDL_Joystick* pad = PlugPad();
  ASSERT_NE(pad, nullptr);
  struct Case {
    SDL_GameControllerButton button;
    const char* virtualButton;
  };
  const Case buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, "Submit"},
      {SDL_CONTROLLER_BUTTON_B, "Back"},
      {SDL_CONTROLLER_BUTTON_X, "Reload"},
      {SDL_CONTROLLER_BUTTON_Y, "Crouch"},
      {SDL_CONTROLLER_BUTTON_START, "Pause"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "NextWeapon"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PreviousWeapon"},
  };
  for (const Case& c : buttons)
    ExpectPressCycle(
        c.virtualButton, [&](bool down) { SDL_JoystickSetVirtualButton(pad, c.button, down ? 1 : 0); },
        [&] { Frame(); });

  struct TriggerCase {
    SDL_GameControllerAxis axis;
    const char* virtualButton;
  };
  const TriggerCase triggers[] = {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Fire"},
                                  {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Zoom"}};
  // Triggers are axes, so a press is the full swing from minimum to maximum and must give the same
  // cycle as a button.
  for (const TriggerCase& c : triggers)
    ExpectPressCycle(
        c.virtualButton,
        [&](bool down) {
          SDL_JoystickSetVirtualAxis(pad, c.axis, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
        },
        [&] { Frame(); });

  // A trigger pulled only a little is not a press.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -16000);
  // On an axis from -32768 to 32767, -16000 is about a quarter of the travel: 16768 / 65535 =
  // 0.26.
  Frame();
  EXPECT_FALSE(Input::GetButton("Fire"));

  // The same virtual button from a pad and a key: it stays down until both let go.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
  // R is the keyboard's way to Reload, the same virtual button as the pad's X.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_r;
  SDL_PushEvent(&key);
  Frame();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 0);
  Frame();
  EXPECT_TRUE(Input::GetButton("Reload")) << "the key still holds it";
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  Frame();
  EXPECT_FALSE(Input::GetButton("Reload"));
}

// A touchpad tap or a quick click puts the down and the up inside one frame: every source must
// still give the game one frame with the button down and then one with it up.
TEST_F(DeviceInput, AQuickPressInsideOneFrameIsDownForOneFrameFromEverySource) {
  Transform* panel = TouchPanel();
  SDL_Joystick* pad = PlugPad();
  ASSERT_NE(pad, nullptr);
  SDL_JoystickID padId = SDL_JoystickInstanceID(pad);
  // Each of these helpers returns a function that queues a down or an up. They capture by value,
  // so the functions stay valid once stored in the table.
  auto key = [](SDL_Keycode k) {
    return [k](bool down) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = k;
      SDL_PushEvent(&e);
    };
  };
  auto mouse = [](Uint8 b) {
    return [b](bool down) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = b;
      // Marks the click as coming from a real mouse; SDL gives clicks it makes up from touches a
      // different id.
      e.button.which = 0;
      e.button.x = 20;
      e.button.y = 700;
      SDL_PushEvent(&e);
    };
  };
  // Pushes controller events directly instead of setting the virtual button. Setting it down and
  // up again between two polls would leave SDL seeing no change, and so no press at all.
  auto padButton = [padId](SDL_GameControllerButton b) {
    return [padId, b](bool down) {
      SDL_Event e{};
      e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
      e.cbutton.which = padId;
      e.cbutton.button = static_cast<Uint8>(b);
      SDL_PushEvent(&e);
    };
  };
  // The button's centre is looked up when the event is pushed, not when the table is built, so it
  // follows the panel's current layout.
  auto finger = [panel](const char* button) {
    return [panel, button](bool down) {
      Finger(down ? SDL_FINGERDOWN : SDL_FINGERUP, 7, CentreOf(panel, button));
    };
  };
  struct Case {
    const char* source;
    const char* button;
    std::function<void(bool)> push;
  };
  const Case cases[] = {
      {"left mouse button", "Fire", mouse(SDL_BUTTON_LEFT)},
      {"right mouse button", "Zoom", mouse(SDL_BUTTON_RIGHT)},
      {"space bar", "Fire", key(SDLK_SPACE)},
      {"Z", "Zoom", key(SDLK_z)},
      {"F", "AutoFire", key(SDLK_f)},
      {"left shift", "HoldBreath", key(SDLK_LSHIFT)},
      {"Escape", "Pause", key(SDLK_ESCAPE)},
      {"pad X", "Reload", padButton(SDL_CONTROLLER_BUTTON_X)},
      {"pad Back", "AutoFire", padButton(SDL_CONTROLLER_BUTTON_BACK)},
      {"pad left stick", "HoldBreath", padButton(SDL_CONTROLLER_BUTTON_LEFTSTICK)},
      {"finger on FIRE", "Fire", finger("Fire")},
      {"finger on ZOOM", "Zoom", finger("Zoom")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The wording of the source decides the mode: rows for a finger must begin with "finger" to
    // have the touch controls on. The frame that follows lets the change take effect before the
    // press.
    Input::SetTouchActive(std::string(c.source).starts_with("finger"));
    Frame();
    // Both events are queued before the next Frame, so they are polled together in it.
    c.push(true);
    c.push(false);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown(c.button));
    EXPECT_TRUE(Input::GetButton(c.button));
    // No new event arrives here; the release held back from the frame before must come out now.
    Frame();
    EXPECT_TRUE(Input::GetButtonUp(c.button));
    EXPECT_FALSE(Input::GetButton(c.button));
    // Also leaves the button fully up, so the next case starts clean even where it uses the same
    // virtual button.
    Frame();
    EXPECT_FALSE(Input::GetButtonUp(c.button));
    EXPECT_FALSE(Input::GetButton(c.button));
  }
  // Three quick clicks within one frame are three shots' worth of presses, one frame each.
  for (int i = 0; i < 3; ++i) {
    mouse(SDL_BUTTON_LEFT)(true);
    mouse(SDL_BUTTON_LEFT)(false);
  }
  int presses = 0;
  // Each press takes a frame down and a frame up, so three need 6 frames. The other two would show
  // a press too many.
  for (int f = 0; f < 8; ++f) {
    Frame();
    presses += Input::GetButtonDown("Fire");
  }
  EXPECT_EQ(presses, 3);
}

// The steps run in order on the same panel, each starting from what the one before left. From the
// key step on, each expects the opposite of the last, so a switch that fails to happen is caught.
TEST_F(DeviceInput, TheTouchControlsShowForTheSourceLastUsed) {
  Transform* panel = TouchPanel();
  // The fire button stands for the whole set of controls.
  auto shown = [panel] { return panel->Find("FireTouch")->gameObject()->activeSelf(); };
  struct Step {
    const char* what;
    std::function<void()> push;
    bool shown;
  };
  const Step steps[] = {
      {"a finger",
       [&] {
         Finger(SDL_FINGERDOWN, 3, {600, 300});
         Finger(SDL_FINGERUP, 3, {600, 300});
       },
       true},
      {"a key",
       [] {
         SDL_Event e{};
         e.type = SDL_KEYDOWN;
         e.key.keysym.sym = SDLK_r;
         SDL_PushEvent(&e);
         e.type = SDL_KEYUP;
         SDL_PushEvent(&e);
       },
       false},
      {"a finger again",
       [&] {
         Finger(SDL_FINGERDOWN, 4, {600, 300});
         Finger(SDL_FINGERUP, 4, {600, 300});
       },
       true},
      {"the mouse moving",
       [] {
         SDL_Event e{};
         e.type = SDL_MOUSEMOTION;
         e.motion.x = 10;
         e.motion.y = 10;
         SDL_PushEvent(&e);
       },
       false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.push();
    // Two frames, because a down and up pushed together are spread over two, and the controls get
    // time to follow the change of source.
    Frame();
    Frame();
    EXPECT_EQ(shown(), s.shown);
  }
}

TEST_F(DeviceInput, SticksReachTheAxesThroughTheDeadZone) {
  SDL_Joystick* pad = PlugPad();
  ASSERT_NE(pad, nullptr);
  struct Case {
    SDL_GameControllerAxis axis;
    Sint16 value;
    const char* name;
    float want;  // after the dead zone: |v| < 0.15 is nothing, the rest is scaled to reach 1
  };
  // Worked values: 3000 / 32768 is 0.09 and 4500 / 32768 is 0.14, both under 0.15. SDL's stick Y
  // grows downwards, so Vertical has the opposite sign to the raw value.
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, "Horizontal", 1.0f},
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, "Horizontal", -1.0f},
      {SDL_CONTROLLER_AXIS_LEFTX, 3000, "Horizontal", 0.0f},      // resting drift
      {SDL_CONTROLLER_AXIS_LEFTX, -4500, "Horizontal", 0.0f},     // just inside the dead zone
      {SDL_CONTROLLER_AXIS_LEFTX, 16384, "Horizontal", 0.4118f},  // half way: (0.5 - 0.15) / 0.85
      {SDL_CONTROLLER_AXIS_LEFTY, -32767, "Vertical", 1.0f},      // stick pushed up walks forward
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, "Vertical", -1.0f},
      {SDL_CONTROLLER_AXIS_LEFTY, 2000, "Vertical", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.value));
    SDL_JoystickSetVirtualAxis(pad, c.axis, c.value);
    Frame();
    EXPECT_NEAR(Input::GetAxis(c.name), c.want, 0.002f);
    // Centring between cases keeps one value from passing on the strength of the last. Zero can be
    // compared exactly because the dead zone gives nothing at all, not a small remainder.
    SDL_JoystickSetVirtualAxis(pad, c.axis, 0);
    Frame();
    EXPECT_EQ(Input::GetAxis(c.name), 0.0f) << "centred again";
  }

  // Stick and keys add up but never pass full travel.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_d;
  SDL_PushEvent(&key);
  Frame();
  // The stick alone already gives 1, so what the key adds has to be cut off.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  Frame();

  // The right stick turns the view every frame it is held, right and up being positive.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -32767);
  Frame();
  float firstX = Input::GetAxis("Mouse X");
  EXPECT_GT(firstX, 0.0f);
  EXPECT_GT(Input::GetAxis("Mouse Y"), 0.0f);
  // The stick has not moved, so no axis event comes in this frame; the same turn has to come from
  // the remembered stick position.
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), firstX) << "a steady turn while the stick is held";
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 2000);  // back in the dead zone
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 0);
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

// The second round plugs in a new pad after the first has gone, so anything left over from the
// first removal would show up there.
TEST_F(DeviceInput, APadPluggedInAndOutMidRunIsOpenedAndClosedWithNothingLeftHeld) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    SDL_Joystick* pad = PlugPad();
    ASSERT_NE(pad, nullptr);
    SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    // SDL finds only controllers that have been opened by this call. The fixture opens the pad
    // just as a joystick, so a result here must come from the backend.
    EXPECT_NE(SDL_GameControllerFromInstanceID(id), nullptr) << "the game opened the new pad";

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    Frame();
    ASSERT_TRUE(Input::GetButton("Submit"));
    ASSERT_TRUE(Input::GetButton("Fire"));
    ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Pulled out with everything held: nothing stays down and the game lets go of the device.
    UnplugPad(pad);
    EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr) << "the game still holds the pad open";
    // UnplugPad has run one frame, so this is the frame in which the removal let go of the button.
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    EXPECT_FALSE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // A held right stick feeds the look axes anew each frame, so a leftover stick value would
    // still be turning the view here.
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f) << "the view stops turning";
  }
}

TEST_F(DeviceInput, TwoPadsKeepTheirOwnStateWhenOneIsPulledOut) {
  SDL_Joystick* first = PlugPad();
  SDL_Joystick* second = PlugPad();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both pads hold the same virtual button, so one letting go must not release it for the other.
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, 1);
  SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, -32767);
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_X, 1);
  Frame();
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_X, 0);
  Frame();
  EXPECT_TRUE(Input::GetButton("Reload")) << "the first pad still holds it";

  // The second pad has already let go of X, so its removal has nothing to release and must leave
  // the first pad's button and stick alone.
  UnplugPad(second);
  EXPECT_TRUE(Input::GetButton("Reload")) << "pulling out the other pad let go of the first one's button";
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f)
      << "pulling out the other pad centred the first one's stick";
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, 0);
  Frame();
  EXPECT_FALSE(Input::GetButton("Reload"));
}

// A finger belongs to the button it went down on until it leaves that button or lifts. After
// sliding off it does nothing more, neither pressing nor steering, until it touches down again.
TEST_F(DeviceInput, FingersOnTouchButtonsHoldThemAndDraggingOffLetsGo) {
  Transform* panel = TouchPanel();
  Vec2 fire = CentreOf(panel, "Fire"), zoom = CentreOf(panel, "Zoom"), reload = CentreOf(panel, "Reload");

  Finger(SDL_FINGERDOWN, 1, fire);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Fire"));
  EXPECT_TRUE(Input::GetButton("Fire"));
  Finger(SDL_FINGERMOTION, 1, fire + Vec2{10, 5}, {10, 5});  // a wobble inside the button
  Frame();
  EXPECT_TRUE(Input::GetButton("Fire"));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "a finger on a button does not steer";

  // Two fingers at once, on two buttons: each lets go of its own.
  Finger(SDL_FINGERDOWN, 2, zoom);
  Frame();
  EXPECT_TRUE(Input::GetButton("Fire"));
  EXPECT_TRUE(Input::GetButton("Zoom"));
  // Finger 1 lifts while finger 2 stays, so Fire must go up without taking Zoom with it.
  Finger(SDL_FINGERUP, 1, fire);
  Frame();
  EXPECT_TRUE(Input::GetButtonUp("Fire"));
  EXPECT_TRUE(Input::GetButton("Zoom"));

  // Dragged off the button onto the open view: the button lets go, and that finger does not steer.
  Finger(SDL_FINGERMOTION, 2, {640, 360}, Vec2{640, 360} - zoom);
  Frame();
  EXPECT_FALSE(Input::GetButton("Zoom")) << "a finger dragged off a button keeps it held";
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  Finger(SDL_FINGERMOTION, 2, zoom, zoom - Vec2{640, 360});  // back on it: still let go
  Frame();
  EXPECT_FALSE(Input::GetButton("Zoom"));
  Finger(SDL_FINGERUP, 2, zoom);
  Frame();
  EXPECT_FALSE(Input::GetButton("Zoom"));

  // Two fingers on the same button: it stays down until the second lifts.
  Finger(SDL_FINGERDOWN, 3, reload);
  // Offset by 8 each way: a second finger with its own id, meant to land on the same button.
  Finger(SDL_FINGERDOWN, 4, reload + Vec2{8, 8});
  Frame();
  Finger(SDL_FINGERUP, 3, reload);
  Frame();
  EXPECT_TRUE(Input::GetButton("Reload"));
  Finger(SDL_FINGERUP, 4, reload);
  Frame();
  EXPECT_FALSE(Input::GetButton("Reload"));
  // Only finger events were sent, so nothing has switched the input away from touch.
  EXPECT_TRUE(Input::touchActive());
}

// A finger that goes down on no button steers by how far it moves in each frame, unlike a stick,
// which keeps turning while held.
TEST_F(DeviceInput, AFingerOnTheOpenViewMovesTheLookAxes) {
  Transform* panel = TouchPanel();
  Finger(SDL_FINGERDOWN, 7, {500, 300});
  Frame();
  // Touching the open view must not press anything by itself.
  for (const char* b : {"Fire", "Zoom", "Reload", "Pause", "Back", "Submit"})
    EXPECT_FALSE(Input::GetButton(b)) << b;

  Finger(SDL_FINGERMOTION, 7, {540, 280}, {40, -20});  // right and up
  Frame();
  float x = Input::GetAxis("Mouse X"), y = Input::GetAxis("Mouse Y");
  EXPECT_GT(x, 0.0f);
  EXPECT_GT(y, 0.0f) << "dragging up looks up";
  // No motion event arrives in this frame, so the movement of the last one must not be counted
  // again.
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "a finger at rest stops turning";

  // A look finger and a button finger at the same time.
  Finger(SDL_FINGERDOWN, 8, CentreOf(panel, "Fire"));
  // The same 40 to the right as before, so the look axis must equal `x` again: the finger on Fire
  // neither adds to it nor blocks it.
  Finger(SDL_FINGERMOTION, 7, {580, 280}, {40, 0});
  Frame();
  EXPECT_TRUE(Input::GetButton("Fire"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), x);
  Finger(SDL_FINGERUP, 7, {580, 280});
  Finger(SDL_FINGERUP, 8, CentreOf(panel, "Fire"));
  Frame();
  EXPECT_FALSE(Input::GetButton("Fire"));

  // A lifted finger's later motion (a stray event) moves nothing.
  Finger(SDL_FINGERMOTION, 7, {600, 280}, {20, 0});
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

// Each source holds something different: the trigger Fire, the stick Horizontal, the R key Reload
// and the finger Zoom. A failed check therefore points to the source that was not let go.
TEST_F(DeviceInput, LosingTheFocusLetsGoOfPadKeysAndFingers) {
  Transform* panel = TouchPanel();
  SDL_Joystick* pad = PlugPad();
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_r;
  SDL_PushEvent(&key);
  Finger(SDL_FINGERDOWN, 1, CentreOf(panel, "Zoom"));
  Frame();
  ASSERT_TRUE(Input::GetButton("Fire"));
  ASSERT_TRUE(Input::GetButton("Reload"));
  ASSERT_TRUE(Input::GetButton("Zoom"));
  ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // One more frame, so what is let go has been held for a while and not only just pressed.
  Frame();
  // Called directly because Frame does not pass window events on. The checks right after it run
  // without another frame, so the release must show at once.
  input_->ReleaseAll();
  for (const char* b : {"Fire", "Reload", "Zoom"}) EXPECT_FALSE(Input::GetButton(b)) << b;
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  // The virtual trigger and stick are still at full travel here. With no change there is no new
  // event, and the old positions must not be picked up again.
  Frame();
  EXPECT_FALSE(Input::GetButton("Fire")) << "still let go on the next frame";
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace ls
