// The content check of the mission scenes against the level file: every mode's scene has a set-up for
// each of its missions, with a start point, a fly-over target where it flies, and a winnable target.
#pragma once

#include <string>
#include <vector>

#include "missions/City.h"
#include "play/MissionSceneLayout.h"

namespace ls {

class MissionSceneCheck {
 public:
  // The farthest an enemy may stand or move from the start: a rifle shot well inside every scene's fog.
  static constexpr float kReach = 200;
  // One message per broken set-up, naming the scene and the mission.
  static void CheckScene(const MissionSceneLayout& plan, int missionCount,
                         std::vector<std::string>& problems);
  static void CheckCities(const std::vector<CityPtr>& cities, std::vector<std::string>& problems);
  // The checker of ContentCheck: reads levels-en.json in `resourcesDir`.
  static void Check(const std::string& resourcesDir, std::vector<std::string>& problems);
};

}  // namespace ls
