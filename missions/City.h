// A city: its name (which also names its map, "Maps/" + Name) and its modes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/MissionGroup.h"

namespace ls {

struct City {
  std::string Name;
  int32_t Id = 0;  // position in the list of cities
  std::vector<MissionGroupPtr> MissionGroups;
};

using CityPtr = std::shared_ptr<City>;

}  // namespace ls
