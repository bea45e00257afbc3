// A headless game for tests: in-memory store, manual wall clock, the game's content registered.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/SettingsPageController.h"
#include "platform/clock/Clock.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiNavigator.h"
#include "scenes/GameContent.h"

namespace ls::testing {

class GameFixture : public ::testing::Test {
 protected:
  // Also called again by tests that start a second game over a changed store.
  void SetUp() override {
    engine.reset();
    ProcessState::ResetAll();
    Log::Clear();
    Prefs::SetStore(&store);
    Clock::SetCurrent(&clock);
    GameContent::Register();
    engine = std::make_unique<Engine>();
    // As the game does: menu navigation reads the keys at the start of each frame.
    UiNavigator::Reset();
    engine->AddInputHook([] {
      SettingsPageController::WindowModeKeys();
      UiNavigator::Step();
    });
  }
  void TearDown() override {
    engine.reset();
    ProcessState::ResetAll();  // the store and the clock above go with the fixture
  }
  // Runs frames of 1/60 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      engine->Frame(1.0 / 60.0);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // An object by path from a root object of the scene, inactive ones too.
  GameObject* At(const std::string& path) {
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (GameObject* r : engine->RootObjects()) {
      if (r->name != root || r->destroyRequested()) continue;
      if (slash == std::string::npos) return r;
      if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
  }
  // Presses a button as the mouse would; the state is then one frame on.
  void Press(const std::string& path) {
    GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    ClickResult r = UiEvents::ClickObject(go);
    ASSERT_TRUE(r.clicked()) << path << ": " << r.detail;
    Frames(1);
  }
  // Loads a scene and runs the frame that builds it.
  void Enter(const std::string& scene) {
    engine->LoadScene(scene);
    Frames(1);
  }
  int CountNamed(const std::string& name) const {
    int n = 0;
    for (auto& o : engine->objects())
      if (o->name == name && !o->destroyRequested()) ++n;
    return n;
  }

  MemoryStore store;
  ManualWallClock clock{std::chrono::system_clock::now()};
  std::unique_ptr<Engine> engine;
};

}  // namespace ls::testing
