// Loading scene behaviour.
#include "state/Loading.h"

#include "platform/engine/Runtime.h"
#include "state/ScreenManager.h"

namespace ls {

// Prepares the change of scene: Awake removes the top bar and marks the weapon screen as active,
// then Start begins loading sceneToLoad in the background.
void Loading::Awake() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) ScreenMngr = m->GetComponent<ScreenManager>();
  if (GameObject* topBar = GameObject::FindWithTag("TopBar")) Destroy(topBar);
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Weapon;
}

void Loading::Start() {
  // Returns game time to normal speed, whatever scale was set before.
  Time::SetTimeScale(1);
  operation = SceneManager::LoadSceneAsync(sceneToLoad);
}

}  // namespace ls
