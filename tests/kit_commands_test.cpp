// The automation's first-person commands: what holds, what fails and what is a script error.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryStore.h"

namespace ls {
namespace {

int RunScript(const std::string& text) {
  RegisterAllScriptCommands();
  ManualWallClock clock(std::chrono::system_clock::now());
  CommandLine options;
  GameApp app(options, std::make_unique<MemoryStore>(), &clock);
  app.Frame(1.0 / 60);
  return ScriptRunner::Run(app, clock, text, 1, "test");
}

TEST(KitCommandsTest, StatusesOnTheRange) {
  struct Case {
    const char* script;
    int status;
  } cases[] = {
      {"load Range\nexpect scene Range\nexpect enemies 3\n", 0},
      {"load Range\nexpect enemies 2\n", 1},
      {"load Nowhere\n", 2},
      {"load Range\nexpect enemies some\n", 2},
      {"load Range\nexpect alive Enemies/Patrol\nexpect alive Player\n", 0},
      {"load Range\nexpect dead Enemies/Patrol\n", 1},
      {"load Range\nexpect alive Targets/Target25\n", 2},  // neither an enemy nor the player
      {"load Range\nexpect alive No/Such\n", 2},
      {"load Range\nexpect hp Player 100\nexpect hp Player >99\nexpect hp Player <101\n", 0},
      {"load Range\nexpect hp Player 99\n", 1},
      {"load Range\nexpect hp Player <100\n", 1},
      {"load Range\nexpect hp Player\n", 2},
      {"load Range\naim Targets/Target100/Board\n", 0},
      {"load Range\naim No/Such\n", 2},
      {"load Range\naim\n", 2},
      {"aim enemy\n", 2},  // the splash has no player
      {"load Range\nmove 1 0 0.5\nmove -0.5 0.5 0.2\n", 0},
      {"load Range\nmove 2 0 1\n", 2},
      {"load Range\nmove forward 0 1\n", 2},
      {"load Range\nmove 1 0\n", 2},
      // A body shot leaves 60 of 100; two more finish the patrol.
      {"load Range\nwait 0.3\naim Enemies/Patrol/Hips\npress Fire\nwait 0.1\nexpect hp Enemies/Patrol 60\n",
       0},
  };
  for (auto& c : cases) EXPECT_EQ(RunScript(c.script), c.status) << c.script;
}

TEST(KitCommandsTest, HeadShotsClearTheRangeAtTheRiflesFireRate) {
  // The rifle fires 1.5 times a second: a second press within 2/3 s does nothing.
  const std::string shot = "aim head\npress Fire\nwait 0.7\n";
  EXPECT_EQ(RunScript("load Range\nwait 0.3\n" + shot + shot + shot +
                      "expect enemies 0\naim enemy\nexpect log aim: no living enemy in sight\n"),
            0);
  EXPECT_EQ(RunScript("load Range\nwait 0.3\naim head\npress Fire\nwait 0.3\naim head\npress Fire\nwait 0.1\n"
                      "expect enemies 2\n"),
            0);
}

}  // namespace
}  // namespace ls
