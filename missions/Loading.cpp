// Loading scene behaviour.
#include "missions/Loading.h"

#include "missions/LevelsManager.h"
#include "platform/engine/Runtime.h"
#include "services/FirebaseManager.h"
#include "state/ScreenManager.h"

namespace ls {

// Looks up the managers, takes the scene name from the active mission group and starts the
// background load, leaving the operation for progress() to read. The lookup runs on creation and
// again on the first frame if no levels manager was found; without an active group the default
// scene name stays.
void Loading::FindManagers() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    LevelsMngr = m->GetComponent<LevelsManager>();
    ScreenMngr = m->GetComponent<ScreenManager>();
  }
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Weapon;
  if (LevelsManager* levels = LevelsMngr.get())
    if (const MissionGroupPtr& group = levels->ActiveMissionGroup()) sceneToLoad = group->SceneToLoad;
}

void Loading::Awake() {
  FindManagers();
  if (GameObject* topBar = GameObject::FindWithTag("TopBar")) Destroy(topBar);
}

void Loading::Start() {
  // Opened as the first scene, the managers object is made only after this scene was built.
  if (!LevelsMngr) FindManagers();
  // This check waits for the second lookup, which may still change the name.
  if (!Engine::HasScene(sceneToLoad)) {
    Log::Error("Loading: no scene '" + sceneToLoad + "' to load; going to the main menu");
    sceneToLoad = kFallbackScene;
  }
  Time::SetTimeScale(1);
  FirebaseManager::Instance()->LogEvent("LoadingScreen");
  operation = SceneManager::LoadSceneAsync(sceneToLoad);
}

}  // namespace ls
