// What a mission pays: coins (paid and shown) and energy (carried with the content).
#pragma once

#include <cstdint>

namespace ls {

struct RewardVO {
  int32_t Coin = 0;
  int32_t Energy = 0;
};

}  // namespace ls
