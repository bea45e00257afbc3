// Checks the weapon store data and the loadout asset against the weapon catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ls {

class WeaponStoreContentCheck {
 public:
  // Reads weapon-store.json, loadout.json and weapons.json from `resourcesDir`.
  static void Check(const std::string& resourcesDir, std::vector<std::string>& problems);
  // The same over texts, for tests: the catalogue's names in order, the store data and the loadout.
  static void CheckTexts(const std::vector<std::string>& catalogueNames, std::string_view store,
                         std::string_view loadout, std::vector<std::string>& problems);
};

}  // namespace ls
