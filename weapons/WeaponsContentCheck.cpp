// Reads weapons.json from a resources folder and reports every rule it breaks.
#include "weapons/WeaponsContentCheck.h"

#include <fstream>
#include <sstream>

#include "weapons/WeaponCatalogue.h"

namespace ls {

void WeaponsContentCheck::Check(const std::string& resourcesDir, std::vector<std::string>& problems) {
  const std::string prefix = "weapons.json: ";
  std::ifstream in(resourcesDir + "/weapons.json", std::ios::binary);
  if (!in) {
    problems.push_back(prefix + "missing from " + resourcesDir);
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> found;
  WeaponCatalogue::Read(text.str(), found);
  for (const std::string& p : found) problems.push_back(prefix + p);
}

}  // namespace ls
