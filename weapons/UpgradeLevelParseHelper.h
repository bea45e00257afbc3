// One weapon's entry of the saved progress, as read back.
#pragma once

#include <cstdint>
#include <string>

namespace ls {

struct UpgradeLevelParseHelper {
  int32_t Ammo = 0;
  int32_t Muzzle = 0;
  int32_t Body = 0;
  int32_t Grip = 0;
  int32_t Scope = 0;
  int32_t Clip = 0;
  std::string Name;
  bool Purchased = false;
};

}  // namespace ls
