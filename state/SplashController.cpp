// Splash timing.
#include "state/SplashController.h"

#include "platform/engine/Runtime.h"

namespace ls {

// Start launches a coroutine that sleeps for waitSeconds of game time, then loads the MainMenu
// scene.
void SplashController::Start() { StartCoroutine(WaitThenMenu()); }

Coroutine SplashController::WaitThenMenu() {
  co_await WaitForSeconds(waitSeconds);
  SceneManager::LoadScene("MainMenu");
}

}  // namespace ls
