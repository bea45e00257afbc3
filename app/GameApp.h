// Boots the game the same way for the window, the headless runner and the tests: log, store, clock,
// content, engine, first scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/clock/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace ls {

class GameApp {
 public:
  // `store` may be given (tests); otherwise the data folder's store is opened.
  explicit GameApp(const CommandLine& options, std::unique_ptr<KeyValueStore> store = nullptr,
                   WallClock* clock = nullptr);
  ~GameApp();

  Engine& engine() { return *engine_; }
  KeyValueStore& store() { return *store_; }
  const CommandLine& options() const { return options_; }
  // One frame of the given real length.
  void Frame(double realDelta);
  // Runs after every frame (the window draws and presents there, also for frames a script runs).
  void SetAfterFrame(std::function<void(double realDelta)> hook) { afterFrame_ = std::move(hook); }
  bool quitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  static GameApp* Current();

 private:
  CommandLine options_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Engine> engine_;
  bool quit_ = false;
  std::function<void(double)> afterFrame_;
};

}  // namespace ls
