// The content check of the mission scenes: the set-ups file covers the game's mission scenes, and
// against the level file every mode's scene has a set-up for each of its missions, with a start point,
// a fly-over target where it flies, and a winnable target.
#pragma once

#include <map>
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
  // Every mode of `cities` played in a scene of `plans` against its plan.
  static void CheckCities(const std::vector<CityPtr>& cities,
                          const std::map<std::string, MissionSceneLayout>& plans,
                          std::vector<std::string>& problems);
  // The checker of ContentCheck: reads the mission set-ups file and levels-en.json in `resourcesDir`,
  // checks that the file sets up exactly the game's mission scenes, and each mode against its plan.
  static void Check(const std::string& resourcesDir, std::vector<std::string>& problems);
};

}  // namespace ls
