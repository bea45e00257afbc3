// The component of a city map: its mode buttons select a mode and open its panel.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class LevelsManager;

class MapController : public Component {
 public:
  Handle<LevelsManager> LevelsMngr;

  // Selects mode `id` of the active city and logs "mode_clicked_" + id.
  void ChangeMissionGroup(int id);
  // A mode button: selects the mode, then opens its panel on the mission screen.
  void ModeClicked(int id);

  // First frame: takes the levels manager from the managers object.
  void Start() override;

 private:
  void FindManagers();
};

}  // namespace ls
