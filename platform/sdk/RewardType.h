// The kinds of a daily or timed reward.
#pragma once

namespace ls {

enum class RewardType { Gold = 0, Diamonds = 1, GoldAndDiamondPack = 2 };

}  // namespace ls
