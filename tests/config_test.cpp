// The settings file: reading over the defaults, reporting bad lines by number, writing it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/sdk/Config.h"

using namespace ls;

namespace {

// Exercises the settings parser on two levels. The plain tests hand text to Config::Parse and read
// the problems it puts in the caller's vector. The ConfigFile fixture gives its tests a temporary
// folder, where files go through Config::Save and Config::Load and complaints are looked up in the
// global Log, prefixed with the file's path. A refused line leaves its default standing and does
// not stop the lines after it from being read. The last test changes a process-wide environment
// variable and has to put it back.
TEST(Config, ReadsEverySettingAndBinding) {
  std::vector<std::string> problems;
  Config c = Config::Parse(
      "# mine\n"
      "resolution = 1920x1080\n"
      "fullscreen = true\n"
      "vsync=off\n"
      "  music_volume = 0.25  \n"
      "sound_volume = 0\n"
      "mouse_sensitivity = 2.5\n"
      "scoped_sensitivity = 0.2\n"
      "invert_y = yes\n"
      "bind.Fire = mouse left, keypad enter\n"
      "bind.Horizontal- = Q\n",
      &problems);
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // the empty vector of a passing run.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(c.width, 1920);
  EXPECT_EQ(c.height, 1080);
  EXPECT_TRUE(c.fullscreen);
  EXPECT_FALSE(c.vsync);
  EXPECT_FLOAT_EQ(c.musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(c.soundVolume, 0);
  EXPECT_FLOAT_EQ(c.mouseSensitivity, 2.5f);
  EXPECT_FLOAT_EQ(c.scopedSensitivity, 0.2f);
  EXPECT_TRUE(c.invertY);
  // Key names match whatever their case and are stored in the canonical spelling, in the order of
  // the line: "mouse left, keypad enter" becomes "Mouse Left" then "Keypad Enter".
  EXPECT_EQ(c.bindings["Fire"], (std::vector<std::string>{"Mouse Left", "Keypad Enter"}));
  // The trailing minus belongs to the binding's name, so "bind.Horizontal- = Q" fills the entry
  // "Horizontal-".
  EXPECT_EQ(c.bindings["Horizontal-"], (std::vector<std::string>{"Q"}));
  EXPECT_EQ(c.bindings["Reload"], Config::DefaultBindings().at("Reload"))
      << "unnamed bindings keep their default";
}

TEST(Config, ABadLineIsReportedWithItsNumberAndTheDefaultStays) {
  struct BadLine {
    const char* line;
    const char* reported;  // part of the problem text
    // Takes the parsed config and tells whether the bad line left its setting alone. Rows whose
    // line names no known setting have no field to compare and return true.
    std::function<bool(const Config&)> keptDefault;
  };
  // The lambdas in the table capture this by reference, so it has to be declared before the table
  // and outlive it.
  const Config d;
  // A value must be usable as a whole and in range: "0.5x" starts with a number and "10x10" has
  // the right form, yet both are refused, as is nan.
  const BadLine cases[] = {
      {"resolution = big", "bad value 'big' for resolution",
       [&](const Config& c) { return c.width == d.width; }},
      {"resolution = 10x10", "for resolution", [&](const Config& c) { return c.height == d.height; }},
      {"resolution = 1280x", "for resolution", [&](const Config& c) { return c.width == d.width; }},
      {"fullscreen = maybe", "bad value 'maybe' for fullscreen",
       [&](const Config& c) { return !c.fullscreen; }},
      {"music_volume = 1.5", "for music_volume",
       [&](const Config& c) { return c.musicVolume == d.musicVolume; }},
      {"music_volume = nan", "for music_volume",
       [&](const Config& c) { return c.musicVolume == d.musicVolume; }},
      {"sound_volume = 0.5x", "for sound_volume",
       [&](const Config& c) { return c.soundVolume == d.soundVolume; }},
      {"mouse_sensitivity = -1", "for mouse_sensitivity",
       [&](const Config& c) { return c.mouseSensitivity == d.mouseSensitivity; }},
      {"brightness = 3", "unknown setting 'brightness'", [&](const Config& c) { return true; }},
      {"just some words", "not a 'name = value' line", [&](const Config& c) { return true; }},
      {"bind.Fire = Mouse Left, Hyperspace",
       "unknown key 'Hyperspace' for Fire; using the default (Mouse Left",
       [&](const Config& c) { return c.bindings.at("Fire") == Config::DefaultBindings().at("Fire"); }},
      {"bind.Zoom = ", "no keys for Zoom",
       [&](const Config& c) { return c.bindings.at("Zoom") == Config::DefaultBindings().at("Zoom"); }},
      {"bind.Jump = Space", "no virtual button 'Jump'",
       [&](const Config& c) { return !c.bindings.count("Jump"); }},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.line);
    std::vector<std::string> problems;
    // The bad line sits third, after a comment and a good line that must still count.
    Config c = Config::Parse(std::string("# settings\ninvert_y = true\n") + tc.line + "\nvsync = false\n",
                             &problems);
    // An ASSERT, because the next lines index problems[0]. It also proves that one bad line gives
    // one report, not several.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("line 3: ", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(tc.reported), std::string::npos) << problems[0];
    EXPECT_TRUE(tc.keptDefault(c));
    EXPECT_TRUE(c.invertY);
    EXPECT_FALSE(c.vsync) << "lines after the bad one are read";
  }
}

class ConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder's name, so tests of this fixture do not share
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("longshot_cfg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left. The folder is not created here: tests that
    // write a file themselves create it first.
    std::filesystem::remove_all(dir_);
    // The log outlives a single test, so without this an earlier test's entries could satisfy
    // Contains or raise ErrorCount.
    Log::Clear();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(ConfigFile, WhatIsSavedReadsBackTheSame) {
  Config c;
  c.width = 1600;
  c.height = 900;
  c.fullscreen = true;
  c.musicVolume = 0.3f;
  c.scopedSensitivity = 0.35f;
  c.invertY = true;
  // "F" is also AutoFire's default key, so the file loaded below holds a shared key; the
  // ErrorCount check at the end shows that this is not logged as an error.
  c.bindings["Fire"] = {"F", "Mouse Left"};
  // Neither dir_ nor "longshot" exists at this point, so Save has to create the missing parent
  // folders to succeed.
  auto path = dir_ / "longshot" / "longshot.cfg";
  std::string err;
  ASSERT_TRUE(c.Save(path, &err)) << err;
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  Config back = Config::Load(path);
  EXPECT_EQ(back.Serialize(), c.Serialize());
  // Equal serialized text would not reveal a value that Serialize itself drops or alters, so some
  // fields are also compared with the values set above.
  EXPECT_EQ(back.bindings["Fire"], (std::vector<std::string>{"F", "Mouse Left"}));
  EXPECT_FLOAT_EQ(back.musicVolume, 0.3f);
  EXPECT_EQ(Log::ErrorCount(), 0u);
}

TEST_F(ConfigFile, AMissingFileGivesTheDefaultsAndBadLinesAreLoggedWithTheFile) {
  Config missing = Config::Load(dir_ / "nothing.cfg");
  EXPECT_EQ(missing.Serialize(), Config().Serialize());

  std::filesystem::create_directories(dir_);
  auto path = dir_ / "longshot.cfg";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(path) << "vsync = false\nwidth: 3\n";
  Config c = Config::Load(path);
  EXPECT_FALSE(c.vsync);
  EXPECT_TRUE(Log::Contains(path.string() + " line 2: 'width: 3' is not a 'name = value' line"));
}

// Every control of play has a key and a pad button by default, and the file rebinds each of them.
TEST_F(ConfigFile, EveryControlHasAKeyAndAPadButtonAndTheFileRebindsThem) {
  struct Case {
    const char* button;
    std::vector<std::string> defaults;
    const char* rebound;  // what the file says
    std::vector<std::string> after;
  } cases[] = {
      {"Fire", {"Mouse Left", "Space", "Pad RT"}, "Mouse Left, Pad Up", {"Mouse Left", "Pad Up"}},
      {"Zoom", {"Mouse Right", "Z", "Pad LT"}, "x", {"X"}},
      {"Reload", {"R", "Pad X"}, "t, pad down", {"T", "Pad Down"}},
      {"AutoFire", {"F", "Pad Back"}, "G", {"G"}},
      {"HoldBreath", {"Left Shift", "Pad LeftStick"}, "Mouse X1, Pad Right", {"Mouse X1", "Pad Right"}},
      {"Pause", {"Escape", "P", "Pad Start"}, "Escape, Pad Back", {"Escape", "Pad Back"}},
      {"NextWeapon", {"Pad RB"}, "E, Pad RB", {"E", "Pad RB"}},
  };
  std::string file = "# mine\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(Config::DefaultBindings().at(c.button), c.defaults);
    file += std::string("bind.") + c.button + " = " + c.rebound + "\n";
  }
  // The defaults must not bind one key to two actions, or every player would start with a
  // shared-key warning.
  EXPECT_TRUE(Config().SharedKeys().empty()) << Config().SharedKeys().front();
  auto path = dir_ / "longshot.cfg";
  std::filesystem::create_directories(dir_);
  std::ofstream(path) << file;
  Config c = Config::Load(path);
  for (const Case& tc : cases) EXPECT_EQ(c.bindings.at(tc.button), tc.after) << tc.button;
  // Pause took "Pad Back" from auto fire, which moved to G: nothing is shared yet. A second action on
  // one key is logged with the file.
  EXPECT_TRUE(c.SharedKeys().empty()) << c.SharedKeys().front();
  // Appended, so the earlier rebinds stay in force and HoldBreath already holds "Pad Right" when
  // Crouch asks for it.
  std::ofstream(path, std::ios::app) << "bind.Crouch = Pad Right\n";
  // Drops the first load's entries, so the message found below comes from the second load.
  Log::Clear();
  Config shared = Config::Load(path);
  ASSERT_EQ(shared.SharedKeys().size(), 1u);
  EXPECT_EQ(shared.SharedKeys()[0],
            "key 'Pad Right' is bound to Crouch and HoldBreath; a press drives all of them");
  EXPECT_TRUE(Log::Contains(path.string() + ": key 'Pad Right' is bound to Crouch and HoldBreath"));
}

TEST_F(ConfigFile, TheDefaultPathFollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv runs, since that may invalidate the text getenv pointed to. Afterwards
  // old serves only to tell an unset variable from an empty one.
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  EXPECT_EQ(Config::DefaultPath(), dir_ / "longshot" / "longshot.cfg");
  setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // not absolute: ignored, as the XDG rules say
  // Only the tail is compared, because the part before .config depends on the machine.
  EXPECT_NE(Config::DefaultPath().string().find(".config/longshot/longshot.cfg"), std::string::npos);
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
