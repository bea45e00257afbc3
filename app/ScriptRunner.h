// Runs an automation script against the headless game.
#pragma once

#include <string>

namespace ls {

class GameApp;
class ManualWallClock;

class ScriptRunner {
 public:
  // Exit status: 0 when every expectation held, 1 at the first that failed, 2 on a script error.
  static int Run(GameApp& app, ManualWallClock& clock, const std::string& scriptText, int runNumber,
                 const std::string& scriptName);
};

}  // namespace ls
