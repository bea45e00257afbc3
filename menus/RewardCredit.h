// How claimed daily and timed rewards reach the balances, and their double-reward videos.
#pragma once

#include <optional>

#include "platform/sdk/DailyRewards.h"

namespace ls {

class RewardCredit {
 public:
  static constexpr int kPackCoins = 500;
  static constexpr int kPackDiamonds = 15;

  // Gold to coins, Diamonds to diamonds, the pack 500 coins and 15 diamonds; below 1 nothing.
  static void Daily(const RewardItem& reward);
  // Gold to coins and Diamonds to diamonds, returning the type to remember; the pack credits nothing.
  static std::optional<RewardType> Timed(const RewardItem& reward);
  // A rewarded video doubling a reward of this type: 100 coins, 5 diamonds, or nothing for the pack.
  static void DoubleVideo(RewardType type);
};

}  // namespace ls
