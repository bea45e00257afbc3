// The loading scene: takes the active mission group's scene and loads it in the background.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace ls {

class LevelsManager;
class ScreenManager;

class Loading : public Component {
 public:
  Handle<GameObject> mainScripts;
  Handle<LevelsManager> LevelsMngr;
  Handle<ScreenManager> ScreenMngr;
  // Where a mission group names no scene of the game.
  static inline const char* const kFallbackScene = "MainMenu";
  std::string sceneToLoad = "ShantyTown";
  std::shared_ptr<AsyncOperation> operation;

  // When created: finds the managers, removes the top bar, sets the screen, picks the scene.
  void Awake() override;
  // First frame: the managers if they came after the scene was built, time scale 1, the
  // "LoadingScreen" event, the background load (of the main menu when the scene picked is unknown).
  void Start() override;
  // Progress of the load, 0 to 1, for the progress bar.
  float progress() const { return operation ? operation->progress : 0.0f; }

 private:
  void FindManagers();
};

}  // namespace ls
