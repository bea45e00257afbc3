// Game start-up shared by every way of running it.
#include "app/GameApp.h"

#include "menus/SettingsPageController.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Templates.h"
#include "platform/input/Input.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AppServices.h"
#include "platform/sdk/Config.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreOpener.h"
#include "platform/ui/UiNavigator.h"
#include "scenes/GameContent.h"

namespace ls {
namespace {
GameApp* g_app = nullptr;
}

GameApp* GameApp::Current() { return g_app; }

GameApp::GameApp(const CommandLine& options, std::unique_ptr<KeyValueStore> store, WallClock* clock)
    : options_(options) {
  g_app = this;
  // Each game starts as it would in a new process, whatever an earlier one in this process left.
  ProcessState::ResetAll();
  AppServices::SetQuitHandler([this] { RequestQuit(); });
  if (clock) Clock::SetCurrent(clock);
  if (!options_.resourcesDir.empty()) Resources::SetRoot(options_.resourcesDir);
  if (store) {
    store_ = std::move(store);
  } else {
    std::filesystem::path dir =
        options_.dataDir.empty() ? StoreOpener::DefaultDataDir() : std::filesystem::path(options_.dataDir);
    store_ = StoreOpener::Open(dir);
  }
  Prefs::SetStore(store_.get());
  GameContent::Register();
  engine_ = std::make_unique<Engine>();
  // Keyboard and pad navigation of the menus reads each frame's keys after the devices fed them.
  // Keys drive the virtual buttons through this run's bindings from the first frame on.
  Input::SetBindings(Config::Current().bindings);
  // F11 and Alt+Enter switch the window mode anywhere; then the menus read the keys.
  engine_->AddInputHook([] {
    SettingsPageController::WindowModeKeys();
    UiNavigator::Step();
  });
  std::string first = options_.scene.empty() ? GameContent::FirstScene : options_.scene;
  if (!options_.scene.empty() && !Engine::HasScene(first)) {
    Log::Error("Scene '" + first + "' is not registered; starting at the splash");
    first = GameContent::FirstScene;
  }
  if (!options_.scene.empty()) {
    // Another start scene still gets the managers object, as the first scene would have made it.
    engine_->AddSceneLoadedHook([](const std::string&) {
      if (!GameObject::Find("MainParent"))
        if (GameObject* m = Instantiate("MainParent")) m->name = "MainParent";
    });
  }
  engine_->LoadScene(first);
}

GameApp::~GameApp() {
  engine_.reset();
  AnalyticsSdk::Flush();
  Prefs::SetStore(nullptr);
  AppServices::SetQuitHandler(nullptr);
  if (g_app == this) g_app = nullptr;
}

void GameApp::Frame(double realDelta) {
  engine_->Frame(realDelta);
  AnalyticsSdk::FlushIfDue();
  if (afterFrame_) afterFrame_(realDelta);
}

}  // namespace ls
