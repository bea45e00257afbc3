// The daily- and timed-reward package: a calendar claimable once per local day and a reward that comes
// back every few hours, both kept in the store under keys of their own.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/RewardType.h"

namespace ls {

struct RewardItem {
  int amount = 0;
  std::string unit;  // "Coins", "Diamonds", "Starter Pack"
  RewardType type = RewardType::Gold;
};

class DailyRewards {
 public:
  static constexpr const char* kLastDayKey = "sdk.rewards.daily.last";    // "YYYY-MM-DD" of the last claim
  static constexpr const char* kStreakKey = "sdk.rewards.daily.streak";   // days claimed in a row, 1..7
  static constexpr const char* kTimedLastKey = "sdk.rewards.timed.last";  // local time of the last claim
  static constexpr const char* kTimedCountKey = "sdk.rewards.timed.count";
  // While a claim lies ahead of the clock (made with the clock ahead, or the clock set back since):
  // when that was first seen. The wait then ends at most one interval after it.
  static constexpr const char* kLastDaySeenKey = "sdk.rewards.daily.seen";
  static constexpr const char* kTimedSeenKey = "sdk.rewards.timed.seen";

  using time_point = std::chrono::system_clock::time_point;

  // The seven days of the calendar; the seventh repeats once reached.
  static const std::vector<RewardItem>& Calendar();
  // Calendar days already claimed in the running streak (today's included), 0..7.
  static int ClaimedDays(time_point now);
  // Calendar index (0..6) that the next claim pays.
  static int NextDay(time_point now);
  // Once per local day; a claim found on a later day than today waits for the day after the one on
  // which it was first seen, so neither moving the clock back nor a claim made ahead pays twice or
  // blocks for long.
  static bool CanClaimDaily(time_point now);
  // Records the claim and returns what it pays; nothing when today's was claimed.
  static std::optional<RewardItem> ClaimDaily(time_point now);

  static constexpr int kTimedHours = 4;
  static const std::vector<RewardItem>& TimedRewards();
  static bool CanClaimTimed(time_point now);
  // Seconds until the timed reward can be claimed again; 0 when it can. A claim ahead of the clock
  // makes the wait at most one interval from the moment it is first seen.
  static int SecondsToTimed(time_point now);
  static std::optional<RewardItem> ClaimTimed(time_point now);

  // "You got 50 Coins!" for an amount of at least 1, else "You got Starter Pack!".
  static std::string ClaimText(const RewardItem& reward);
};

}  // namespace ls
