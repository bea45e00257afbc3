// Headless runs.
#include "app/HeadlessRunner.h"
#include "app/PlayCommands.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/EconomyCommands.h"
#include "app/FrontendCommands.h"
#include "app/GameApp.h"
#include "app/KitCommands.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "app/WeaponStoreCommands.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/sdk/Config.h"

namespace ls {

void RegisterAllScriptCommands() {
  static bool done = false;
  if (done) return;
  done = true;
  ScriptCommands::RegisterCore();
  EconomyCommands::Register();
  RegisterFrontendCommands();
  RegisterPlayCommands();
  RegisterKitCommands();
  WeaponStoreCommands::Register();
}

int HeadlessRunner::Run(const CommandLine& options) {
  RegisterAllScriptCommands();
  std::string text;
  if (!options.script.empty()) {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "longshot: cannot read script '%s'\n", options.script.c_str());
      return 2;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  // The script's wall clock starts at the real time and then moves only with the game's frames
  // and the script's clock commands.
  ManualWallClock clock(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
  GameApp app(options, nullptr, &clock);
  // Nothing is drawn: skinned figures need not be posed into meshes every frame.
  SkinnedMeshRenderer::poseForDrawing = false;
  Input::Reset();
  // The default bindings, not the player's file, so that scripts run the same everywhere.
  Input::SetBindings(Config::Current().bindings);
  Input::BeginFrame();
  app.Frame(1.0 / 60.0);
  if (options.script.empty()) return 0;
  return ScriptRunner::Run(app, clock, text, options.run, options.script);
}

}  // namespace ls
