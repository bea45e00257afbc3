// What one upgrade step adds to each of the six statistics (negative lowers it).
#pragma once

#include <cstdint>

namespace ls {

struct BaseWaponUpgrade {
  int32_t Damage = 0;
  int32_t Range = 0;
  int32_t Stability = 0;
  int32_t MaxZoom = 0;
  int32_t ClipSize = 0;
  float ReloadTime = 0;
};

}  // namespace ls
