// The automation runner: exit statuses, the commands' errors and the run sections of a script.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Widgets.h"

namespace ls {
namespace {

// Runs a script against a new game with an empty in-memory store, so no case sees another's saves,
// and returns the script's exit status. The setup callback runs after the first frame, when Splash
// is already active, and before the script's first command. The run number picks the script
// section to execute.
int RunScript(const std::string& text, int run = 1, const std::function<void(GameApp&)>& setup = {}) {
  RegisterAllScriptCommands();
  ManualWallClock clock(std::chrono::system_clock::now());
  CommandLine options;
  // The options and the clock are declared before the app, so they are destroyed after it and the
  // pointer it was given stays valid. The runner gets the same clock, so the script's clock
  // commands move the time the game reads.
  GameApp app(options, std::make_unique<MemoryStore>(), &clock);
  app.Frame(1.0 / 60);
  if (setup) setup(app);
  return ScriptRunner::Run(app, clock, text, run, "test");
}

TEST(AutomationTest, ExitStatusTellsHeldFailedAndBrokenScripts) {
  // Status 0 means every command held, 1 that an expectation did not hold, and 2 that a command
  // could not be carried out: an unknown word, a bad argument or an object that is not there.
  struct Case {
    const char* script;
    // Some rows draw fine lines. A key never stored does not count as 0, a float does not satisfy
    // an int expectation, and 99999999999 is refused because it does not fit in 32 bits. The
    // double space in a string value is kept, and nothing after quit is executed.
    int status;
  } cases[] = {
      {"expect scene Splash\n", 0},
      {"expect scene MainMenu\n", 1},
      {"wait 3.1\nexpect scene MainMenu\n", 0},
      {"frobnicate\n", 2},
      {"wait soon\n", 2},
      {"expect text No/Such/Object hello\n", 2},
      {"expect text Canvas/Title LONGSHOT\n", 0},
      {"expect text Canvas/Title longshot\n", 1},
      {"expect active Canvas/Title\n", 0},
      {"expect inactive Canvas/Title\n", 1},
      {"set int Coins 5\nexpect int Coins 5\n", 0},
      {"set int Coins 5\nexpect int Coins 6\n", 1},
      {"set int Coins 99999999999\n", 2},
      {"expect int Never 0\n", 1},
      {"expect missing Never\n", 0},
      {"set float V 0.5\nexpect float V 0.5\nexpect int V 0\n", 1},
      {"set string S a b  c\nexpect string S a b  c\n", 0},
      {"expect timescale 1\n", 0},
      {"expect timescale 0.05\n", 1},
      {"quit\nexpect scene Nowhere\n", 0},
      {"# a comment\n\n   \nexpect scene Splash\n", 0},
      {"clock +60\nclock -30\nclock set 2026-05-01T10:00:00\n", 0},
      {"clock set yesterday\n", 2},
      {"clock 60\n", 2},
      {"click Canvas/Title\n", 2},
      {"key Frobnicate\n", 2},
      {"key\n", 2},
      // A key goes through the bindings and the menus' focus: Enter presses PLAY, Escape asks to exit.
      {"wait 3.1\nkey Return\nwait 1\nexpect scene WeaponScreen\n", 0},
      {"wait 3.1\nkey Escape\nexpect active ExitPopup\nkey Escape\nexpect scene MainMenu\n", 0},
      {"wait 3.1\nkey Shift+Tab\nkey Shift+Tab\nkey Return\nexpect scene MainMenu\n", 0},
  };
  for (auto& c : cases) EXPECT_EQ(RunScript(c.script), c.status) << c.script;
}

TEST(AutomationTest, RunSectionsGoToTheirRunOnly) {
  // The run headings look like comments but divide the script. Splash is the scene at start, so
  // run 1 holds. Run 2 ends with 1 because its own expectation is false, which shows that its
  // section was really executed.
  const char* script =
      "# run 1:\n"
      "expect scene Splash\n"
      "# run 2:\n"
      "expect scene Elsewhere\n";
  EXPECT_EQ(RunScript(script, 1), 0);
  EXPECT_EQ(RunScript(script, 2), 1);
}

TEST(AutomationTest, ClickPressesOnlyClickableButtons) {
  EXPECT_EQ(RunScript("wait 3.1\nclick Canvas/PlayButton\nwait 1\nexpect scene WeaponScreen\n"), 0);
  // An inactive or non-interactable button: the click fails like an expectation and nothing happens.
  const char* script = "wait 3.1\nclick Canvas/PlayButton\n";
  EXPECT_EQ(RunScript(script, 1,
                      [](GameApp& app) {
                        // The main menu does not exist yet when setup runs, so the change is made
                        // from a hook once that scene has loaded. The name check skips the other
                        // scenes the hook is called for.
                        app.engine().AddSceneLoadedHook([](const std::string& scene) {
                          if (scene == "MainMenu") GameObject::Find("Canvas/PlayButton")->SetActive(false);
                        });
                      }),
            1);
  EXPECT_EQ(RunScript(script, 1,
                      [](GameApp& app) {
                        // Here the button stays visible and only stops being interactable, which
                        // must give the same status as hiding it.
                        app.engine().AddSceneLoadedHook([](const std::string& scene) {
                          if (scene == "MainMenu")
                            GameObject::Find("Canvas/PlayButton")->GetComponent<Button>()->interactable =
                                false;
                        });
                      }),
            1);
}

TEST(AutomationTest, TypeReplacesTheFieldTextAsAPlayerWould) {
  std::string ended;
  auto makeField = [&](InputContentType type) {
    // The content type is captured by value because the returned callback runs after makeField has
    // ended. The ended text is captured by reference and lives in the test, so it can still be
    // read when the game is gone.
    return [&ended, type](GameApp&) {
      GameObject* canvas = UiFactory::Canvas("Form");
      GameObject* go = UiFactory::Node("Amount", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 40});
      auto* field = go->AddComponent<InputField>();
      field->contentType = type;
      // The field starts with text in it, so a command that appended would give "12hello world"
      // and fail the first case.
      field->SetText("12");
      field->onEndEdit.Subscribe(field, [&ended](const std::string& t) { ended = t; });
    };
  };
  struct Case {
    InputContentType type;
    const char* script;
    int status;
    const char* ended;
  } cases[] = {
      {InputContentType::Standard, "type Form/Amount hello world\nexpect text Form/Amount hello world\n", 0,
       "hello world"},
      {InputContentType::DigitsOnly, "type Form/Amount 4a5-6\n", 0, "456"},
      {InputContentType::Standard, "type Form/Nothing 5\n", 2, ""},
  };
  for (auto& c : cases) {
    // The last case names a field that does not exist and expects no end of edit, so the text from
    // the case before must not remain.
    ended.clear();
    EXPECT_EQ(RunScript(c.script, 1, makeField(c.type)), c.status) << c.script;
    EXPECT_EQ(ended, c.ended) << c.script;
  }
}

TEST(AutomationTest, DumpGivesWidgetRectanglesInWindowPixelsAtTheSizeAsked) {
  // A 200x40 button in the middle of the canvas, and a label beside it that lets clicks through.
  auto form = [](GameApp&) {
    GameObject* canvas = UiFactory::Canvas("Form");
    // The button is centred, so on the 1280x720 reference its corner is at (1280 - 200) / 2 = 540
    // and (720 - 40) / 2 = 340.
    UiFactory::MakeButton("Ok", canvas->transform(), "OK", {0.5f, 0.5f}, {0, 0}, {200, 40});
    UiFactory::Label("Note", canvas->transform(), "note", {0, 0}, {100, 20}, {200, 40});
  };
  // At 800x600 the scale is 800 / 1280 = 0.625, so the button becomes 125x25 with its corner at
  // 337.5, 287.5, which is printed as 338,288. At 2560x1080 the scale is 1080 / 720 = 1.5, giving
  // 300x60 at 1130,510.
  struct Case {
    const char* size;
    const char* button;  // the button's line from "Ok" on
    const char* note;
  } cases[] = {
      // 1280x720 is the reference canvas itself.
      {"1280x720", "Ok (button) rect=540,340,200,40 clicks", "Note \"note\" rect=0,0,200,40\n"},
      // 4:3 keeps the whole reference width: the canvas grows to 1280x960 at a scale of 0.625.
      {"800x600", "Ok (button) rect=338,288,125,25 clicks", "Note \"note\" rect=0,0,125,25\n"},
      // 21:9 keeps the whole reference height: 1707x720 at 1.5.
      {"2560x1080", "Ok (button) rect=1130,510,300,60 clicks", "Note \"note\" rect=0,0,300,60\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ::testing::internal::CaptureStdout();
    int status = RunScript(std::string("size ") + c.size + "\ndump\n", 1, form);
    std::string out = ::testing::internal::GetCapturedStdout();
    // The display size is static and outlives the game, so it is put back before anything else
    // runs.
    Display::SetSize({1280, 720});
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find(c.button), std::string::npos) << out.substr(0, 2000);
    EXPECT_NE(out.find(c.note), std::string::npos);
  }
  for (const char* bad : {"size 800\n", "size 0x600\n", "size axb\n", "size 99999x600\n"})
    EXPECT_EQ(RunScript(bad), 2) << bad;
  // None of the refused sizes may have changed the display, not even the ones with one usable
  // number.
  EXPECT_EQ(Display::size(), Vec2(1280, 720));
}

}  // namespace
}  // namespace ls
