// The settings page: every control applies at once and lands in the settings file, rebinding swaps a
// key another action had, reset brings the defaults back, and F11 / Alt+Enter switch the window mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "menus/SettingsPageController.h"
#include "platform/sdk/Config.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/Widgets.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

class SettingsPageTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    file = std::filesystem::temp_directory_path() /
           ("longshot_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg");
    std::filesystem::remove(file);
    Config::SetCurrent(Config());
    Config::SetFile(file);
    Input::SetBindings(Config().bindings);
  }
  void TearDown() override {
    Config::SetFile("");
    Config::SetCurrent(Config());
    std::filesystem::remove(file);
    GameFixture::TearDown();
  }
  void Key(const std::string& key, const std::string& modifier = "") {
    if (!modifier.empty()) Input::QueueKey(modifier, true);
    Input::QueueKey(key, true);
    Frames(1);
    Input::QueueKey(key, false);
    if (!modifier.empty()) Input::QueueKey(modifier, false);
    Frames(1);
  }
  // The main menu, its settings popup, then the page behind it.
  void OpenPage() {
    Enter("Splash");
    Seconds(3.2);
    ASSERT_EQ(engine->activeSceneName(), "MainMenu");
    Press("Canvas/SettingsButton");
    Press("SettingsPopup/Panel/MoreButton");
    ASSERT_NE(At("SettingsPage"), nullptr);
    page = At("SettingsPage")->GetComponent<SettingsPageController>();
  }
  // The settings file as it is on disk, read back the way the game reads it.
  Config FromFile() {
    std::vector<std::string> problems;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Config c = Config::Parse(text.str(), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return c;
  }
  std::filesystem::path file;
  SettingsPageController* page = nullptr;
};

TEST_F(SettingsPageTest, EachControlAppliesAtOnceAndIsWrittenToTheFile) {
  OpenPage();
  ASSERT_NE(page, nullptr);
  const std::string g = "SettingsPage/Panel/General/";
  struct Case {
    const char* control;
    std::function<void()> act;  // as the player does it
    std::function<bool(const Config&)> holds;
  } cases[] = {
      {"mouse sensitivity", [&] { At(g + "MouseSensitivity")->GetComponent<Slider>()->SetValue(2.5f); },
       [](const Config& c) { return std::abs(c.mouseSensitivity - 2.5f) < 1e-4; }},
      {"scoped sensitivity", [&] { At(g + "ScopedSensitivity")->GetComponent<Slider>()->SetValue(0.8f); },
       [](const Config& c) { return std::abs(c.scopedSensitivity - 0.8f) < 1e-4; }},
      {"invert Y", [&] { Press(g + "InvertY"); }, [](const Config& c) { return c.invertY; }},
      {"music volume", [&] { At(g + "MusicVolume")->GetComponent<Slider>()->SetValue(0.25f); },
       [](const Config& c) { return std::abs(c.musicVolume - 0.25f) < 1e-4; }},
      {"effects volume", [&] { At(g + "EffectsVolume")->GetComponent<Slider>()->SetValue(0.5f); },
       [](const Config& c) { return std::abs(c.soundVolume - 0.5f) < 1e-4; }},
      {"window mode", [&] { Press(g + "WindowMode"); }, [](const Config& c) { return c.fullscreen; }},
      {"resolution: the next size up", [&] { Press(g + "Resolution"); },
       [](const Config& c) { return c.width == 1280 && c.height == 800; }},
      {"vsync", [&] { Press(g + "Vsync"); }, [](const Config& c) { return !c.vsync; }},
      {"render scale, whole percents",
       [&] { At(g + "RenderScale")->GetComponent<Slider>()->SetValue(62.4f); },
       [](const Config& c) { return std::abs(c.renderScale - 0.62f) < 1e-4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    c.act();
    Frames(1);
    EXPECT_TRUE(c.holds(Config::Current())) << "applied at once";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(c.holds(FromFile())) << "written to the file";
  }
  // What was set before stays set: each write carries the whole page.
  Config all = FromFile();
  EXPECT_TRUE(all.invertY && all.fullscreen && !all.vsync);
  EXPECT_EQ(At(g + "Resolution/Text")->GetComponent<Text>()->text, "1280x800");
  // The widths wrap: past the largest size comes the smallest.
  for (size_t i = 0; i < SettingsPageController::Resolutions().size(); ++i) Press(g + "Resolution");
  EXPECT_EQ(Config::Current().width, 1280);
  EXPECT_EQ(Config::Current().height, 800);
  // The back button steps down, written to the file as the forward one is, and wraps the other way.
  struct Step {
    int width, height;
  } down[] = {{1280, 720}, {1024, 768}, {800, 600}, {2560, 1440}, {2560, 1080}};
  for (const Step& d : down) {
    Press(g + "ResolutionBack");
    EXPECT_EQ(Config::Current().width, d.width);
    EXPECT_EQ(Config::Current().height, d.height);
    EXPECT_EQ(At(g + "Resolution/Text")->GetComponent<Text>()->text,
              std::to_string(d.width) + "x" + std::to_string(d.height));
  }
  EXPECT_EQ(FromFile().width, 2560);
  EXPECT_EQ(FromFile().height, 1080);
  Press(g + "Resolution");
  EXPECT_EQ(Config::Current().height, 1440) << "and forward again";
}

TEST_F(SettingsPageTest, ASizeFromTheFileOffTheListStepsToItsNeighbours) {
  // 1440x900 is no size of the list: the steps go to the sizes on either side of it.
  struct Case {
    bool up;
    int width, height;
  } cases[] = {{true, 1600, 900}, {false, 1366, 768}};
  for (const Case& c : cases) {
    Config odd;
    odd.width = 1440;
    odd.height = 900;
    Config::SetCurrent(odd);
    OpenPage();
    ASSERT_NE(page, nullptr);
    if (c.up)
      page->NextResolution();
    else
      page->PreviousResolution();
    EXPECT_EQ(Config::Current().width, c.width);
    EXPECT_EQ(Config::Current().height, c.height);
  }
}

TEST_F(SettingsPageTest, RebindingTakesTheNextKeyAndSwapsAConflict) {
  struct Case {
    const char* action;
    const char* key;
    std::vector<std::string> actionKeys;
    const char* other;  // the action that had the key, or ""
    std::vector<std::string> otherKeys;
    const char* says;
  } cases[] = {
      {"Reload",
       "Space",
       {"Space", "Pad X"},
       "Fire",
       {"Mouse Left", "R", "Pad RT"},
       "Space was on Fire, which now has R"},
      {"Reload", "T", {"T", "Pad X"}, "", {}, ""},
      {"Reload",
       "Pad A",
       {"R", "Pad A"},
       "Submit",
       {"Return", "Keypad Enter", "Pad X"},
       "Pad A was on Submit, which now has Pad X"},
      {"Fire", "Mouse Left", {"Mouse Left", "Space", "Pad RT"}, "", {}, ""},  // already its own
      {"NextWeapon", "Q", {"Pad RB", "Q"}, "", {}, ""},                       // a first key of its kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " <- " + c.key);
    Config config;
    std::string said = SettingsPageController::Rebind(config, c.action, c.key);
    EXPECT_EQ(config.bindings[c.action], c.actionKeys);
    if (*c.other) {
      EXPECT_EQ(config.bindings[c.other], c.otherKeys);
    }
    EXPECT_EQ(said, c.says);
    EXPECT_TRUE(config.SharedKeys().empty()) << config.SharedKeys().front();
  }

  // On the page, through the keys: Enter on the row waits, the next key is taken, Escape keeps the old.
  OpenPage();
  Press("SettingsPage/Panel/KeysTabButton");
  UiNavigator::SetFocus(At("SettingsPage/Panel/Keys/Bind_Reload")->GetComponent<Button>());
  Key("Return");
  EXPECT_TRUE(page->rebinding());
  Key("Space");
  EXPECT_FALSE(page->rebinding());
  EXPECT_EQ(Config::Current().bindings.at("Reload").front(), "Space");
  EXPECT_EQ(FromFile().bindings.at("Fire"), (std::vector<std::string>{"Mouse Left", "R", "Pad RT"}));
  EXPECT_EQ(At("SettingsPage/Panel/Status")->GetComponent<Text>()->text,
            "Space was on Fire, which now has R");
  EXPECT_EQ(At("SettingsPage/Panel/Keys/Bind_Reload/Text")->GetComponent<Text>()->text, "Space, Pad X");
  // The new key drives the action at once (and, on the page, presses the focused row again).
  Input::QueueKey("Space", true);
  Frames(1);
  EXPECT_TRUE(Input::GetButtonDown("Reload"));
  EXPECT_FALSE(Input::GetButtonDown("Fire"));
  Input::QueueKey("Space", false);
  Frames(1);
  EXPECT_TRUE(page->rebinding());
  Key("Escape");
  // Escape while waiting keeps the binding and the page.
  Press("SettingsPage/Panel/Keys/Bind_Zoom");
  Key("Escape");
  EXPECT_FALSE(page->rebinding());
  EXPECT_NE(At("SettingsPage"), nullptr);
  EXPECT_EQ(Config::Current().bindings.at("Zoom"), Config::DefaultBindings().at("Zoom"));
  // Reset to the defaults, written too.
  Press("SettingsPage/Panel/Keys/ResetKeysButton");
  EXPECT_EQ(Config::Current().bindings, Config::DefaultBindings());
  EXPECT_EQ(FromFile().bindings, Config::DefaultBindings());
}

TEST_F(SettingsPageTest, F11AndAltEnterSwitchTheWindowModeAnywhere) {
  OpenPage();
  struct Step {
    const char* key;
    const char* modifier;
    bool fullscreen;
  } steps[] = {
      {"F11", "", true}, {"F11", "", false}, {"Return", "Left Alt", true}, {"Return", "Right Alt", false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.modifier) + "+" + s.key);
    Key(s.key, s.modifier);
    EXPECT_EQ(Config::Current().fullscreen, s.fullscreen);
    EXPECT_EQ(FromFile().fullscreen, s.fullscreen);
    EXPECT_EQ(At("SettingsPage/Panel/General/WindowMode/Text")->GetComponent<Text>()->text,
              s.fullscreen ? "Fullscreen" : "Windowed");
  }
  EXPECT_NE(At("SettingsPage"), nullptr) << "Alt+Enter pressed no button";
}

}  // namespace
}  // namespace ls::testing
