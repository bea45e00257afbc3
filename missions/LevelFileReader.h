// Reads a level file's text straight into the mission model, without building a JSON tree first.
#pragma once

#include <string_view>
#include <vector>

#include "missions/City.h"

namespace ls {

class LevelFileReader {
 public:
  // The cities of a level file, read as the tolerant field readers read them (numbers and booleans may
  // be strings; missing or unreadable members keep their defaults; unknown members are ignored; of a
  // repeated member the last counts). Empty when the text is not JSON, nests deeper than the readers
  // allow, or holds no "Cities" array.
  static std::vector<CityPtr> Read(std::string_view text);
};

}  // namespace ls
