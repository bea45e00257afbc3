// Stand-in mission scenes: one per mode's scene name, until the mission scenes are built.
#pragma once

#include <string>
#include <vector>

namespace ls {

class MissionPlaceholderScenes {
 public:
  // The mode scenes the level file names.
  static const std::vector<std::string>& Names();
  // Registers a stand-in for every name that has no scene yet.
  static void Register();
};

}  // namespace ls
