// A mode of a city: an ordered list of missions played in one scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/Mission.h"

namespace ls {

struct MissionGroup {
  // The scene a group plays in when the level file names none.
  static constexpr const char* kDefaultScene = "ShantyTown";

  std::string Name;
  int32_t Id = 0;          // position within its city
  bool Completed = false;  // from the level file only; never saved
  bool ShowTarget = false;
  int32_t RecommendedDamage = 0;  // the weapon damage the mode is built for; 0 when it names none
  std::string SceneToLoad = kDefaultScene;
  std::vector<MissionPtr> Missions;
};

using MissionGroupPtr = std::shared_ptr<MissionGroup>;

}  // namespace ls
