// How a mission group's set-ups grow along its missions: more enemies, sharper and on the move.
#pragma once

#include <vector>

#include "platform/engine/MathUtil.h"
#include "play/MissionSetupLayout.h"

namespace ls {

// Where the set-ups of a group draw their enemies from, and how the group grows.
struct GroupLayout {
  std::vector<Vec3> starts;       // player start points, one per mission in turn
  std::vector<float> startYaws;   // facing at each start
  std::vector<EnemySpot> spots;   // enemy places, taken in turn from an offset that moves per mission
  std::vector<int> targets;       // kills that win each mission, by Id
  Vec3 flyOverOffset{0, 6, -12};  // the fly-over ends this far from the target enemy, looking at it
};

class DifficultyCurve {
 public:
  // Set-ups for every mission of a group: enemies grow in number, alertness and movement.
  static std::vector<MissionSetupLayout> GrowSetups(const GroupLayout& layout);
};

}  // namespace ls
