// One buyable step of one part of a weapon: its part, its level and its coin price.
#pragma once

#include <cstdint>

#include "state/Enums.h"
#include "weapons/BaseWaponUpgrade.h"

namespace ls {

struct WeaponUpgrade : BaseWaponUpgrade {
  Upgrade Type = Upgrade::Muzzle;
  int32_t Level = 0;  // the first step to buy is level 1
  int32_t Price = 0;  // coins
};

}  // namespace ls
