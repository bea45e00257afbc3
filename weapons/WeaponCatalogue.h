// Reads the weapon catalogue text and checks the rules the arsenal and the missions rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/Weapon.h"

namespace ls {

class WeaponCatalogue {
 public:
  // The name of the weapon a new player owns and carries.
  static inline const std::string DefaultWeaponName = "SKYWARDEN";
  static constexpr int32_t MinStability = 20;

  // The weapons in catalogue order. Every broken rule appends one problem naming the weapon and the rule
  // ("weapon 2 \"RAVEN\": Muzzle level 2 is listed twice"); what can still be used is kept (the first of
  // repeated levels; steps of no known part are left out). Never throws.
  static std::vector<Weapon> Read(std::string_view text, std::vector<std::string>& problems);
  // The lowest stability a player can reach on this weapon by buying steps in order.
  static int32_t LowestStability(const Weapon& weapon);
};

}  // namespace ls
