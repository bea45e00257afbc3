// One mission of a group, as the level file describes it, plus its completion flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "missions/RewardVO.h"

namespace ls {

struct Mission {
  std::string Name;
  std::string Description;
  std::string Goal;
  std::string FailMessage;
  std::string SuccessMessage;
  int32_t EnergyConsume = 0;
  int32_t Id = 0;  // position within its group
  int32_t Health = 0;
  bool Completed = false;  // the only field the player changes; saved in the progress document
  RewardVO FirstReward;    // paid on every win
  RewardVO ReplayReward;   // shown once the mission is completed
};

using MissionPtr = std::shared_ptr<Mission>;

}  // namespace ls
