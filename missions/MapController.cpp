// City map behaviour: its mode buttons.
#include "missions/MapController.h"

#include <string>

#include "missions/LevelsManager.h"
#include "missions/MissionScreenController.h"
#include "platform/engine/Runtime.h"
#include "services/FirebaseManager.h"

namespace ls {

void MapController::Start() { FindManagers(); }

void MapController::FindManagers() {
  if (GameObject* m = GameObject::FindWithTag("MainScripts")) LevelsMngr = m->GetComponent<LevelsManager>();
}

void MapController::ChangeMissionGroup(int id) {
  // A map made this frame has not had its first frame yet.
  if (!LevelsMngr) FindManagers();
  if (LevelsManager* l = LevelsMngr.get()) l->ChangeMissionGroup(id);
  FirebaseManager::Instance()->LogEvent("mode_clicked_" + std::to_string(id));
}

void MapController::ModeClicked(int id) {
  ChangeMissionGroup(id);
  // The screen may not exist (a map shown elsewhere); never make one just for this.
  if (MissionScreenController::HasInstance()) MissionScreenController::Instance()->OpenMode(id);
}

}  // namespace ls
