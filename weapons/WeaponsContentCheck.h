// The start-up check of the weapon catalogue, resources/weapons.json.
#pragma once

#include <string>
#include <vector>

namespace ls {

class WeaponsContentCheck {
 public:
  // Appends one message per broken rule, each beginning "weapons.json: ".
  static void Check(const std::string& resourcesDir, std::vector<std::string>& problems);
};

}  // namespace ls
