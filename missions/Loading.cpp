// Loading scene behaviour.
#include "missions/Loading.h"

#include "missions/LevelsManager.h"
#include "platform/engine/Runtime.h"
#include "services/FirebaseManager.h"
#include "state/ScreenManager.h"

namespace ls {

void Loading::Awake() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    LevelsMngr = m->GetComponent<LevelsManager>();
    ScreenMngr = m->GetComponent<ScreenManager>();
  }
  if (GameObject* topBar = GameObject::FindWithTag("TopBar")) Destroy(topBar);
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Weapon;
  if (LevelsManager* levels = LevelsMngr.get())
    if (const MissionGroupPtr& group = levels->ActiveMissionGroup()) sceneToLoad = group->SceneToLoad;
}

void Loading::Start() {
  Time::SetTimeScale(1);
  FirebaseManager::Instance()->LogEvent("LoadingScreen");
  operation = SceneManager::LoadSceneAsync(sceneToLoad);
}

}  // namespace ls
