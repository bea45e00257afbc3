// Managers object survival.
#include "state/MainScriptsController.h"

#include "platform/engine/Runtime.h"

namespace ls {

void MainScriptsController::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace ls
