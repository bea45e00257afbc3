// Menus from the keyboard and the pad: back on every screen and popup, and a focus that moves in
// reading order, wraps, and presses what it is on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/AppServices.h"
#include "platform/sdk/Config.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/Widgets.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

// Input goes in as queued keys and axis values, and results are read from the active scene, the
// visible objects and the focus, so the bindings are exercised along with the menus.
class MenuNavigationTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Input::SetBindings(Config().bindings);
    AppServices::Reset();
    // Records the request to quit instead of ending the test run, so a case can check that an
    // answer of no did not ask to leave.
    AppServices::SetQuitHandler([this] { quit = true; });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be removed before the fixture goes away.
    AppServices::SetQuitHandler(nullptr);
    GameFixture::TearDown();
  }
  // False for a missing object as well as for a hidden one, so the same check serves popups that
  // are destroyed and panels that are only switched off.
  bool Shown(const std::string& path) {
    GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  // A key pressed and let go as a player would (the automation's `key`).
  void Key(const std::string& key, const std::string& modifier = "") {
    // The modifier goes down before the key and comes up after it, so it is held for the whole
    // press. The frame between down and up lets the game see the key held.
    if (!modifier.empty()) Input::QueueKey(modifier, true);
    Input::QueueKey(key, true);
    Frames(1);
    Input::QueueKey(key, false);
    if (!modifier.empty()) Input::QueueKey(modifier, false);
    Frames(1);
  }
  // Starts at the splash and waits it out in game time. A failed assert here returns from this
  // helper only, not from the test that called it.
  void ToMainMenu() {
    Enter("Splash");
    Seconds(3.2);
    ASSERT_EQ(engine->activeSceneName(), "MainMenu");
  }
  void Screen(const std::string& scene) {
    engine->LoadScene(scene);
    Seconds(1);
    ASSERT_EQ(engine->activeSceneName(), scene);
  }
  // Gives a readable word when nothing has the focus, so a failed comparison prints instead of
  // dereferencing null.
  std::string FocusedPath() {
    Component* c = UiNavigator::Focused();
    return c ? UiTree::PathOf(c->gameObject()) : "(none)";
  }
  bool quit = false;
};

TEST_F(MenuNavigationTest, BackClosesTheTopmostPopupOrDoesTheScreensBack) {
  ToMainMenu();
  struct Case {
    const char* name;
    const char* scene;
    std::function<void()> open;
    std::function<bool()> after;  // what back must have done
  };
  // These helpers return functions that run later and keep only the pointer to the name, which is
  // fine for string literals as they live as long as the program.
  auto popup = [](const char* name) { return [name] { Instantiate(name); }; };
  auto gone = [this](const char* path) { return [this, path] { return !Shown(path); }; };
  auto in = [this](const char* scene) {
    return [this, scene] { return engine->activeSceneName() == scene; };
  };
  const std::vector<Case> cases = {
      {"settings popup", "MainMenu", popup("SettingsPopup"), gone("SettingsPopup")},
      {"store popup", "MainMenu", popup("StorePopup"), gone("StorePopup")},
      {"exchange over the store: only the exchange closes", "MainMenu",
       [this] {
         // The exchange is opened from the store's own button, so two popups are stacked and back
         // has to choose the upper one.
         Instantiate("StorePopup");
         Frames(1);
         Press("StorePopup/Panel/ExchangeButton");
       },
       [this] { return !Shown("ExchangePopup") && Shown("StorePopup"); }},
      {"exit popup: back answers no", "MainMenu", popup("ExitPopup"),
       [this] { return !Shown("ExitPopup") && !quit; }},
      {"energy popup", "MainMenu", popup("EnergyPopup"), gone("EnergyPopup")},
      {"timed reward popup", "MainMenu", popup("TimedRewardPopup"), gone("TimedRewardPopup")},
      {"daily reward", "MainMenu", [this] { Press("Canvas/DailyRewardButton"); },
       [this] { return !Shown("Canvas/DailyRewardPanel") && !Shown("ExitPopup"); }},
      {"main menu: the top bar's Exit asks to leave", "MainMenu", [] {},
       [this] { return Shown("ExitPopup"); }},
      {"arsenal: to the main menu", "WeaponScreen", [] {}, in("MainMenu")},
      {"arsenal upgrades: back to its bottom menu", "WeaponScreen",
       [this] { Press("Canvas/BottomMenu/UpgradeButton"); },
       [this] { return !Shown("Canvas/UpgradeMenu") && Shown("Canvas/BottomMenu"); }},
      {"arsenal characters", "WeaponScreen", [this] { Press("Canvas/BottomMenu/CharactersButton"); },
       [this] { return !Shown("Canvas/Characters") && engine->activeSceneName() == "WeaponScreen"; }},
      {"mission screen: the top bar's back, to the weapon store", "MissionScreen", [] {},
       in("WeaponScreen_New")},
      {"mission screen, a mode open: the mode closes", "MissionScreen",
       [this] { Press("Canvas/MapLayer/Map_Portside/Mode0"); },
       [this] { return !Shown("Canvas/Modes/Mode0") && engine->activeSceneName() == "MissionScreen"; }},
      {"damage tips", "MissionScreen", popup("DamageAlertPopup"), gone("DamageAlertPopup")},
      {"weapon store skins: back to its bottom menu", "WeaponScreen_New",
       [this] { Press("Canvas/BottomMenuPanel/WeaponsButton"); },
       [this] { return !Shown("Canvas/WeaponListPanel") && Shown("Canvas/BottomMenuPanel"); }},
      {"weapon store characters", "WeaponScreen_New",
       [this] { Press("Canvas/BottomMenuPanel/CharactersButton"); },
       [this] {
         return !Shown("Canvas/CharactersPanel") && engine->activeSceneName() == "WeaponScreen_New";
       }},
      {"loadout: to the weapon store", "Loadout", [] {}, in("WeaponScreen_New")},
      {"loadout customization: the window closes", "Loadout",
       [this] { Press("Canvas/WeaponsWindow/CustomizeButton"); },
       [this] { return !Shown("Canvas/CustomizationWindow") && engine->activeSceneName() == "Loadout"; }},
      {"practice range: asks before leaving", "Range", [] {}, [this] { return Shown("LeaveRangePopup"); }},
  };
  // Every key goes through the whole table, and each row loads its scene anew, so what one row
  // left open does not decide the next.
  for (const char* key : {"Escape", "Backspace", "Pad B"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(key) + " on " + c.name);
      Screen(c.scene);
      // Screen() asserts inside a helper, which does not stop this test by itself; without this
      // check the row would carry on in the wrong scene.
      if (HasFatalFailure()) return;
      c.open();
      // Lets the popup or panel come up before the key arrives, so back is meant for it and not
      // for the screen beneath.
      Frames(1);
      Key(key);
      Seconds(1);  // a screen change through the loading screen has landed
      EXPECT_TRUE(c.after()) << "now in " << engine->activeSceneName();
      // Cleared after each row so that a quit request is counted against the row that caused it.
      quit = false;
    }
  }
}

// Back on the range opens the question, and back on the question answers no, so repeated presses
// of Escape never leave; only choosing Yes does.
TEST_F(MenuNavigationTest, TheRangeIsLeftOnlyAfterSayingYes) {
  ToMainMenu();
  Screen("Range");
  Key("Escape");
  ASSERT_TRUE(Shown("LeaveRangePopup"));
  Key("Escape");  // back answers no
  EXPECT_FALSE(Shown("LeaveRangePopup"));
  EXPECT_EQ(engine->activeSceneName(), "Range");
  Key("Escape");
  Key("Left");  // the first key brings the ring up on "No"
  Key("Left");  // then "Yes"
  EXPECT_EQ(FocusedPath(), "LeaveRangePopup/Panel/YesButton");
  Key("Return");
  Frames(2);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
}

TEST_F(MenuNavigationTest, FocusMovesInReadingOrderWrapsAndPresses) {
  ToMainMenu();
  EXPECT_EQ(FocusedPath(), "Canvas/PlayButton") << "the focus starts on the screen's main button";
  // Focus and ring are separate: a widget has the focus from the start, but nothing is drawn until
  // a key is used.
  EXPECT_FALSE(UiNavigator::ringVisible());
  // The steps form a chain, each starting from the widget the one before ended on. Down, Right,
  // Tab and Pad Down go forward in one shared order; Pad Up and Tab with Shift go back.
  struct Step {
    const char* key;
    const char* modifier;
    const char* focused;
  } steps[] = {
      {"Down", "", "Canvas/PlayButton"},  // the first key only shows the ring
      {"Down", "", "Canvas/SettingsButton"},
      {"Right", "", "Canvas/StoreButton"},
      {"Tab", "", "Canvas/DailyRewardButton"},
      {"Tab", "Left Shift", "Canvas/StoreButton"},
      {"Pad Down", "", "Canvas/DailyRewardButton"},
      {"Pad Up", "", "Canvas/StoreButton"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.modifier) + " " + s.key);
    Key(s.key, s.modifier);
    EXPECT_TRUE(UiNavigator::ringVisible());
    EXPECT_EQ(FocusedPath(), s.focused);
  }
  // Wrapping: the last widget in reading order leads back to the first, and the other way round.
  std::vector<UiNode> order = UiNavigator::Targets();
  // The wrap checks use the first and last entries, which must exist and be different widgets.
  ASSERT_GE(order.size(), 3u);
  UiNavigator::SetFocus(UiEvents::HandlerFor(order.back().object));
  Key("Tab");
  EXPECT_EQ(FocusedPath(), UiTree::PathOf(order.front().object));
  Key("Tab", "Left Shift");
  EXPECT_EQ(FocusedPath(), UiTree::PathOf(order.back().object));
  // Rows read top to bottom, each left to right.
  for (size_t i = 1; i < order.size(); ++i) {
    Vec2 a = order[i - 1].rect.center(), b = order[i].rect.center();
    // Screen y grows downwards. A next centre more than 1 lower is accepted outright; one up to 24
    // higher still counts as the same row, but must lie further right. So y 300 may follow y 310
    // only with a larger x.
    EXPECT_TRUE(b.y > a.y + 1 || (std::abs(b.y - a.y) <= 24 && b.x > a.x))
        << UiTree::PathOf(order[i - 1].object) << " before " << UiTree::PathOf(order[i].object);
  }
  // The mouse hides the ring until a key is used again.
  UiEvents::PointerMove({10, 10});
  UiEvents::PointerMove({200, 300});
  EXPECT_FALSE(UiNavigator::ringVisible());
  // Enter presses the focused widget: the settings button opens its popup, whose focus is inside it.
  UiNavigator::SetFocus(At("Canvas/SettingsButton")->GetComponent<Button>());
  Key("Return");
  ASSERT_TRUE(Shown("SettingsPopup"));
  // While a popup is open, no widget of the screen behind it may be reachable. Finding the prefix
  // at position 0 is the test for a path that begins with the popup.
  for (const UiNode& n : UiNavigator::Targets())
    EXPECT_EQ(UiTree::PathOf(n.object).rfind("SettingsPopup/", 0), 0u) << UiTree::PathOf(n.object);
  EXPECT_EQ(FocusedPath().rfind("SettingsPopup/", 0), 0u);
  // Closing it gives the focus back to the screen's main button.
  Key("Escape");
  EXPECT_EQ(FocusedPath(), "Canvas/PlayButton");
  // Space and the pad's A press too.
  for (const char* key : {"Space", "Pad A"}) {
    SCOPED_TRACE(key);
    Instantiate("ExitPopup");
    Frames(1);
    // The focus starts on No, so a confirm key pressed at once closes the popup without quitting.
    EXPECT_EQ(FocusedPath(), "ExitPopup/Panel/NoButton");
    Key(key);
    EXPECT_FALSE(Shown("ExitPopup"));
    EXPECT_FALSE(quit);
  }
}

TEST_F(MenuNavigationTest, TheLeftStickStepsOncePerPush) {
  ToMainMenu();
  Key("Down");  // ring up on PLAY
  // The rows run in order. The second -1 is the stick still held and must not step again; 0 lets
  // it go, after which -0.9 counts as a new push although it is short of full travel, and 1 steps
  // back up.
  struct Push {
    float vertical;
    const char* focused;
  } pushes[] = {{-1, "Canvas/SettingsButton"}, {-1, "Canvas/SettingsButton"}, {0, "Canvas/SettingsButton"},
                {-0.9f, "Canvas/StoreButton"}, {0, "Canvas/StoreButton"},     {1, "Canvas/SettingsButton"}};
  for (const Push& p : pushes) {
    SCOPED_TRACE(p.vertical);
    Input::SetAxis("Vertical", p.vertical);
    // Several frames per value, so a step repeated on every frame would carry the focus past the
    // expected widget.
    Frames(3);
    EXPECT_EQ(FocusedPath(), p.focused);
  }
  // Centres the stick again so that no push stays held after the test.
  Input::SetAxis("Vertical", 0);
}

}  // namespace
}  // namespace ls::testing
