// Reads weapons.json from a resources folder and reports every rule it breaks.
#include "weapons/WeaponsContentCheck.h"

#include "platform/engine/TextFile.h"
#include "weapons/WeaponCatalogue.h"

namespace ls {

void WeaponsContentCheck::Check(const std::string& resourcesDir, std::vector<std::string>& problems) {
  const std::string prefix = "weapons.json: ";
  std::string error;
  auto text = TextFile::Read(resourcesDir + "/weapons.json", &error);
  if (!text) {
    problems.push_back(prefix + (error == TextFile::kMissing ? "missing from " + resourcesDir : error));
    return;
  }
  std::vector<std::string> found;
  WeaponCatalogue::Read(*text, found);
  for (const std::string& p : found) problems.push_back(prefix + p);
}

}  // namespace ls
