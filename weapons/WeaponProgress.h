// The player's progress on every weapon as the text kept under "UserUpgrades": reading it back and
// writing it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/UpgradeLevelParseHelper.h"
#include "weapons/Weapon.h"

namespace ls {

class WeaponProgress {
 public:
  using Entries = std::map<std::string, UpgradeLevelParseHelper>;

  // The saved entries by name. A level or flag that is missing or unreadable counts as 0 or false.
  // Nothing, with `error` saying why, when the text is not an object holding a "Weapons" array or
  // when a name is repeated. Never throws.
  static std::optional<Entries> Read(std::string_view text, std::string& error);
  // Gives every weapon found in `entries` its six saved levels (inserted Ammo, Body, Clip, Grip, Muzzle,
  // Scope) and its saved ownership, which replaces the catalogue's. Others keep absent levels.
  static void Merge(std::vector<Weapon>& weapons, const Entries& entries);
  // One entry per weapon, in order, eleven members each, every value a string. Weapons whose levels
  // are still absent get all six parts at 0 first.
  static std::string Write(std::vector<Weapon>& weapons);
};

}  // namespace ls
