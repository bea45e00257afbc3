// The front end's core pieces that run headless: synthesized sounds, textures drawn in code, app
// services, touch buttons and queued presses.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/TouchButton.h"
#include "platform/render/Screenshots.h"
#include "platform/render/TextureLibrary.h"
#include "platform/sdk/AppServices.h"
#include "platform/ui/Notice.h"
#include "platform/ui/TouchControls.h"
#include "platform/ui/Widgets.h"
#include "scenes/MainParent.h"
#include "state/SoundManager.h"

using namespace ls;

namespace {

// Every clip the managers object and the click templates name must exist and make a sound.
TEST(ClipLibrary, EveryClipTheGameNamesIsThereAndAudible) {
  Engine engine;
  SoundManager::RegisterTemplates();
  MainParent::RegisterTemplate();
  std::vector<std::string> named;
  for (const char* t : {"SoundClick", "ButtonClick", "SelectClick", "SwapClick"}) {
    GameObject* go = Instantiate(t);
    ASSERT_NE(go, nullptr) << t;
    named.push_back(go->GetComponent<AudioSource>()->clip);
  }
  GameObject* managers = Instantiate("MainParent");
  ASSERT_NE(managers, nullptr);
  for (AudioSource* s : managers->GetComponentsInChildren<AudioSource>(true)) named.push_back(s->clip);
  ASSERT_GE(named.size(), 7u);
  for (const std::string& name : named) {
    SCOPED_TRACE(name);
    const AudioClip* clip = ClipLibrary::Get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, ClipLibrary::kSampleRate);
    EXPECT_GT(clip->Peak(), 0.1f);
    EXPECT_LE(clip->Peak(), 1.0f);
    bool clicks = name.rfind("click", 0) == 0;
    // Clicks are short; the loops are long enough not to be heard repeating every second.
    if (clicks) {
      EXPECT_LT(clip->length(), 0.3);
    }
    if (name == "music_theme" || name == "city_ambience") {
      EXPECT_GT(clip->length(), 4.0);
    }
  }
  EXPECT_EQ(ClipLibrary::Get("no_such_clip"), nullptr);
}

TEST(ClipLibrary, ALoopingClipJoinsWithoutAClick) {
  for (const char* name : {"music_theme", "city_ambience"}) {
    SCOPED_TRACE(name);
    const AudioClip* c = ClipLibrary::Get(name);
    ASSERT_NE(c, nullptr);
    float jump = std::abs(c->samples.back() - c->samples.front());
    EXPECT_LT(jump, 0.2f) << "the end and the start of the loop must meet";
  }
}

// The backend's copy: the same cleaned samples as the kept clip, made each time and never kept.
TEST(ClipLibrary, AMadeClipIsCleanedLikeTheKeptOneAndNotKept) {
  int made = 0;  // the registration ends with the test, before `made` goes
  ClipLibrary::Register("test_wild", [&made] {
    ++made;
    AudioClip c;
    c.samples = {0.5f, 3.0f, -2.0f, std::nanf(""), INFINITY};
    return c;
  });
  const std::vector<float> cleaned = {0.5f, 1.0f, -1.0f, 0.0f, 0.0f};
  for (int i = 0; i < 2; ++i) {
    std::optional<AudioClip> c = ClipLibrary::Make("test_wild");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->samples, cleaned);
  }
  EXPECT_EQ(made, 2) << "each Make runs the generator; nothing is kept";
  const AudioClip* kept = ClipLibrary::Get("test_wild");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->samples, cleaned);
  std::optional<AudioClip> again = ClipLibrary::Make("test_wild");
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->samples, cleaned);
  EXPECT_EQ(made, 3) << "a clip already kept is copied, not made again";
  EXPECT_FALSE(ClipLibrary::Make("no_such_clip").has_value());
}

TEST(TextureLibrary, MakesPicturesOnceAndRefusesUnknownNames) {
  const TextureImage* scope = TextureLibrary::Get("scope");
  ASSERT_NE(scope, nullptr);
  ASSERT_EQ(scope->rgba.size(), static_cast<size_t>(scope->width) * scope->height * 4);
  // Clear in the middle of the circle away from the reticle, black at the corners.
  EXPECT_EQ(scope->Pixel(scope->width / 2 + scope->width / 8, scope->height / 2 + scope->height / 8) & 0xFF,
            0u);
  EXPECT_EQ(scope->Pixel(2, 2), 0x000000FFu);
  EXPECT_EQ(TextureLibrary::Get("scope"), scope) << "made once";
  EXPECT_EQ(TextureLibrary::Get("../scope"), nullptr);

  uint64_t before = TextureLibrary::generation();
  TextureLibrary::Register("test_broken", [] { return TextureImage{4, 4, {1, 2, 3}}; });
  EXPECT_GT(TextureLibrary::generation(), before);
  const TextureImage* broken = TextureLibrary::Get("test_broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->width, 1) << "a generator with too few pixels gives one white pixel, not a bad upload";
  EXPECT_EQ(broken->Pixel(0, 0), 0xFFFFFFFFu);
}

// The one picture maker every drawn texture goes through: each pixel centre once, rows from the top,
// white and opaque where nothing is drawn, channels clamped and rounded.
TEST(TextureLibrary, PaintVisitsEachPixelCentreAndClampsTheChannels) {
  std::vector<std::pair<float, float>> seen;
  TextureImage img = TextureLibrary::Paint(2, 2, [&seen](float u, float v, float* c) {
    seen.emplace_back(u, v);
    if (u > 0.5f && v < 0.5f) {  // top right
      c[0] = 1.5f;
      c[1] = -0.2f;
      c[2] = 0.5f;
    }
    if (u < 0.5f && v > 0.5f) c[3] = 0;  // bottom left
  });
  const std::vector<std::pair<float, float>> centres = {
      {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  EXPECT_EQ(seen, centres);
  ASSERT_EQ(img.rgba.size(), 16u);
  EXPECT_EQ(img.Pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(img.Pixel(1, 0), 0xFF0080FFu);
  EXPECT_EQ(img.Pixel(0, 1), 0xFFFFFF00u);
  EXPECT_EQ(img.Pixel(1, 1), 0xFFFFFFFFu);
}

class AppServicesTest : public ::testing::Test {
 protected:
  struct FakeDesktop : AppServices::Backend {
    std::vector<std::string> opened, copied;
    bool OpenUrl(const std::string& url) override {
      opened.push_back(url);
      return true;
    }
    bool SetClipboard(const std::string& text) override {
      copied.push_back(text);
      return true;
    }
  };
  void SetUp() override {
    AppServices::Reset();
    Log::Clear();
    Notice::Clear();
  }
  void TearDown() override {
    AppServices::SetBackend(nullptr);
    AppServices::SetQuitHandler(nullptr);
  }
};

TEST_F(AppServicesTest, OnlyWebAndStoreLinksAreOpened) {
  FakeDesktop desktop;
  AppServices::SetBackend(&desktop);
  struct LinkCase {
    std::string url;
    bool opens;
  };
  const LinkCase cases[] = {
      {"https://longshot.example/store/details?id=example.longshot.Longshot", true},
      {"market://details?id=example.longshot.Longshot", true},
      {"HTTPS://example.org/page", true},
      {"mailto:team@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"https://", false},
      {"", false},
      {"; rm -rf ~", false},
  };
  std::vector<std::string> expected;
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.url);
    EXPECT_EQ(AppServices::OpenLink(tc.url), tc.opens);
    if (tc.opens) expected.push_back(tc.url);
  }
  EXPECT_EQ(desktop.opened, expected);
}

TEST_F(AppServicesTest, HeadlessRunsLogWhatTheDesktopWouldDo) {
  bool quit = false;
  AppServices::SetQuitHandler([&] { quit = true; });
  EXPECT_TRUE(AppServices::OpenLink("https://example.org/x"));
  EXPECT_TRUE(Log::Contains("Open link: https://example.org/x"));
  AppServices::Share("Try Longshot");
  EXPECT_TRUE(Log::Contains("Share: Try Longshot"));
  EXPECT_EQ(AppServices::sharedTexts(), std::vector<std::string>{"Try Longshot"});
  AppServices::Quit();
  EXPECT_TRUE(quit);
  EXPECT_TRUE(AppServices::quitRequested());
  std::string err;
  EXPECT_FALSE(Screenshots::Take("/tmp/never.png", err));
  EXPECT_NE(err.find("no window"), std::string::npos) << err;
}

TEST_F(AppServicesTest, SharingCopiesTheTextAndShowsANotice) {
  FakeDesktop desktop;
  AppServices::SetBackend(&desktop);
  AppServices::Share("I hit the target at 800 m");
  EXPECT_EQ(desktop.copied, std::vector<std::string>{"I hit the target at 800 m"});
  EXPECT_EQ(Notice::Current(), "Copied to the clipboard");
  EXPECT_GT(Notice::Opacity(), 0.9f);
}

class TouchInput : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    UiEvents::Reset();
    Display::SetSize({1280, 720});
  }
  void TearDown() override {
    Input::Reset();
    UiEvents::Reset();
  }
  Engine engine;
};

TEST_F(TouchInput, AQueuedPressIsSeenDownDuringTheNextFrame) {
  Input::QueueButton("Fire", true);
  EXPECT_FALSE(Input::GetButton("Fire")) << "nothing before the frame begins";
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetButtonDown("Fire"));
  EXPECT_TRUE(Input::GetButton("Fire"));
  Input::QueueButton("Fire", false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetButtonUp("Fire"));
  EXPECT_FALSE(Input::GetButton("Fire"));
}

// Changes made between two frame starts, as events arrive; then what each following frame reads.
struct FrameCase {
  const char* name;
  std::vector<bool> changes;  // the button's wanted state, in order, all within one frame
  // Per frame from the one the changes arrive in: 'D' went down (and is held), 'H' held, 'U' went up,
  // '-' up and unchanged.
  const char* frames;
};

TEST_F(TouchInput, EveryPressInsideOneFrameIsKeptForAFrameOfItsOwn) {
  const FrameCase cases[] = {
      {"a press held", {true}, "DHH"},
      {"a quick click", {true, false}, "DU-"},
      {"two quick clicks", {true, false, true, false}, "DUDU-"},
      {"a repeat of the same state is no change", {true, true, false, false}, "DU-"},
      {"a release of a button never pressed", {false}, "---"},
  };
  auto read = [] {
    if (Input::GetButtonDown("Fire")) return Input::GetButton("Fire") ? 'D' : '?';
    if (Input::GetButtonUp("Fire")) return Input::GetButton("Fire") ? '?' : 'U';
    return Input::GetButton("Fire") ? 'H' : '-';
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    Input::Reset();
    // Through each feeding path: a device key bound to it, the button itself, and the automation queue.
    for (int path = 0; path < 3; ++path) {
      SCOPED_TRACE(path);
      Input::Reset();
      Input::SetBindings({{"Fire", {"Space"}}});
      Input::BeginFrame();
      for (bool down : c.changes) {
        if (path == 0) Input::KeyEvent("Space", down);
        if (path == 1) Input::SetButton("Fire", down);
        if (path == 2) Input::QueueButton("Fire", down);
      }
      if (path == 2) Input::BeginFrame();
      std::string seen;
      for (size_t f = 0; f < std::string(c.frames).size(); ++f) {
        if (f > 0) Input::BeginFrame();
        seen += read();
      }
      EXPECT_EQ(seen, c.frames);
      if (path == 0) {
        EXPECT_EQ(Input::GetKey("Space"), c.changes.back());
      }
    }
  }
}

TEST_F(TouchInput, AButtonHeldByTwoSourcesIsUpOnlyOnceBothLetGo) {
  Input::SetBindings({{"Fire", {"Space", "Mouse Left"}}, {"AutoFire", {"F"}}});
  Input::KeyEvent("Mouse Left", true);
  Input::BeginFrame();
  Input::KeyEvent("Space", true);
  EXPECT_FALSE(Input::GetButtonDown("Fire")) << "already held by the mouse";
  Input::KeyEvent("Mouse Left", false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetButton("Fire")) << "the space bar still holds it";
  Input::KeyEvent("Space", false);
  EXPECT_TRUE(Input::GetButtonUp("Fire"));
  EXPECT_EQ(Input::lastSource(), "keyboard");
  // Rebinding while a key is held lets go of what it drove and takes up its new button.
  Input::BeginFrame();
  Input::KeyEvent("F", true);
  Input::BeginFrame();
  Input::SetBindings({{"Fire", {"F"}}});
  EXPECT_FALSE(Input::GetButton("AutoFire"));
  EXPECT_TRUE(Input::GetButton("Fire"));
  // Focus lost: every key lets go.
  Input::BeginFrame();
  Input::ReleaseKeys();
  EXPECT_FALSE(Input::GetButton("Fire"));
  EXPECT_FALSE(Input::GetKey("F"));
}

TEST_F(TouchInput, TheAutomationWheelAndKeysArriveWithTheNextFrame) {
  Input::SetBindings({{"HoldBreath", {"Left Shift"}}});
  Input::QueueScroll(3);
  Input::QueueKey("Left Shift", true);
  EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
  Input::BeginFrame();
  EXPECT_EQ(Input::mouseScrollDelta(), 3.0f);
  EXPECT_TRUE(Input::GetKeyDown("Left Shift"));
  EXPECT_TRUE(Input::GetButtonDown("HoldBreath"));
  Input::BeginFrame();
  EXPECT_EQ(Input::mouseScrollDelta(), 0.0f) << "one frame's notches only";
  EXPECT_TRUE(Input::GetButton("HoldBreath"));
}

TEST_F(TouchInput, TouchButtonsHoldTheirVirtualButtonUntilTheLastFingerLifts) {
  Input::SetTouchActive(true);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = TouchControls::Create(canvas->transform());
  engine.Frame(1.0 / 60);
  for (const char* name : {"Fire", "Zoom", "Reload", "Pause", "Back", "Submit"}) {
    SCOPED_TRACE(name);
    Transform* t = panel->transform()->Find(std::string(name) + "Touch");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
  }
  auto* fire = panel->transform()->Find("FireTouch")->gameObject()->GetComponent<TouchButton>();
  fire->Press();
  fire->Press();  // a second finger
  Input::BeginFrame();
  fire->Release();
  EXPECT_TRUE(Input::GetButton("Fire"));
  fire->Release();
  EXPECT_FALSE(Input::GetButton("Fire"));
  // A key on the same button let go meanwhile leaves the finger's hold alone.
  Input::SetBindings({{"Fire", {"Space"}}});
  Input::BeginFrame();
  fire->Press();
  Input::KeyEvent("Space", true);
  Input::BeginFrame();
  Input::KeyEvent("Space", false);
  EXPECT_TRUE(Input::GetButton("Fire"));
  fire->Release();
  Input::BeginFrame();

  // The pointer path: pressing the on-screen Reload holds "Reload" until release.
  Rect r = panel->transform()->Find("ReloadTouch")->gameObject()->GetComponent<RectTransform>()->WorldRect();
  UiEvents::PointerDown(r.center());
  EXPECT_TRUE(Input::GetButton("Reload"));
  Input::BeginFrame();
  UiEvents::PointerUp(r.center());
  EXPECT_FALSE(Input::GetButton("Reload"));

  // Deactivating while held lets go, so the button cannot stay stuck down.
  fire->Press();
  Input::BeginFrame();
  fire->gameObject()->SetActive(false);
  EXPECT_FALSE(Input::GetButton("Fire"));

  // Without touch the controls hide.
  Input::SetTouchActive(false);
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(panel->transform()->Find("ZoomTouch")->gameObject()->activeSelf());
}

}  // namespace
