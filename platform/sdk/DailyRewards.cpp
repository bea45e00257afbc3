// Daily and timed rewards.
#include "platform/sdk/DailyRewards.h"

#include <algorithm>
#include <ctime>

#include "platform/clock/LocalDateTime.h"
#include "platform/store/Prefs.h"

namespace ls {
namespace {

// Two rewards run side by side with their state in Prefs: a seven-step calendar paid per local
// day, and a pair paid in turn every few hours. Days are kept as "YYYY-MM-DD" text, so comparing
// strings compares dates. ClaimDaily asks CanClaimDaily, then takes its index from NextDay, which
// builds on ClaimedDays; ClaimTimed rests on SecondsToTimed in the same way. The queries can
// write: when a stored claim lies ahead of the clock they record when that was first seen, and
// they drop the record once the clock has caught up.
std::string Day(DailyRewards::time_point t) { return LocalDateTime::Format(t).substr(0, 10); }

// Whether `earlier` is the local day just before `later` (both "YYYY-MM-DD").
bool IsDayBefore(const std::string& earlier, const std::string& later) {
  // Noon leaves room for a daylight saving shift: 24 hours later the local time is between 11:00
  // and 13:00, still on the next day.
  auto e = LocalDateTime::Parse(earlier + " 12:00:00");
  if (!e) return false;
  return Day(*e + std::chrono::hours(24)) == later;
}

bool ReadableDay(const std::string& d) { return d.size() == 10 && LocalDateTime::Parse(d + " 12:00:00"); }

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

const std::vector<RewardItem>& DailyRewards::Calendar() {
  static const std::vector<RewardItem> days{{100, "Coins", RewardType::Gold},
                                            {5, "Diamonds", RewardType::Diamonds},
                                            {250, "Coins", RewardType::Gold},
                                            {10, "Diamonds", RewardType::Diamonds},
                                            {500, "Coins", RewardType::Gold},
                                            {20, "Diamonds", RewardType::Diamonds},
                                            {1, "Starter Pack", RewardType::GoldAndDiamondPack}};
  return days;
}

int DailyRewards::ClaimedDays(time_point now) {
  std::string last = Prefs::GetString(kLastDayKey, "");
  int streak = Prefs::GetInt(kStreakKey, 0);
  // A missing or unreadable day, or a streak below 1, counts as no streak, so the next claim pays
  // index 0.
  if (!ReadableDay(last) || streak < 1) return 0;
  // The streak stands while its last claim is today (or later, on a clock set back) or yesterday.
  if (last < Day(now) && !IsDayBefore(last, Day(now))) return 0;
  int size = static_cast<int>(Calendar().size());
  return streak > size ? size : streak;
}

int DailyRewards::NextDay(time_point now) {
  int size = static_cast<int>(Calendar().size());
  int claimed = ClaimedDays(now);
  // Three claimed days give index 3, the fourth entry; seven give 6, so the last entry is paid
  // again.
  return claimed >= size ? size - 1 : claimed;
}

bool DailyRewards::CanClaimDaily(time_point now) {
  std::string last = Prefs::GetString(kLastDayKey, "");
  if (!ReadableDay(last)) return true;
  const std::string today = Day(now);
  if (today > last) {
    // A leftover mark would be older than today and would end a later wait at once.
    if (Prefs::HasKey(kLastDaySeenKey)) Prefs::DeleteKey(kLastDaySeenKey);
    return true;
  }
  if (today == last) return false;
  // The claim is on a later day: the next reward comes the day after it was first seen so.
  std::string seen = Prefs::GetString(kLastDaySeenKey, "");
  // A mark after today means the clock went back again, so the wait restarts. With a claim on the
  // 10th and today the 7th, the 7th is stored and the 8th can claim.
  if (!ReadableDay(seen) || seen > today) {
    Prefs::SetString(kLastDaySeenKey, today);
    seen = today;
  }
  return today > seen;
}

std::optional<RewardItem> DailyRewards::ClaimDaily(time_point now) {
  if (!CanClaimDaily(now)) return std::nullopt;
  // Must come before the last day is written: with today stored, a lapsed streak of 4 would look
  // unbroken and pay index 4 instead of 0.
  int day = NextDay(now);
  Prefs::SetString(kLastDayKey, Day(now));
  Prefs::SetInt(kStreakKey, day + 1);
  if (Prefs::HasKey(kLastDaySeenKey)) Prefs::DeleteKey(kLastDaySeenKey);
  return Calendar()[day];
}

const std::vector<RewardItem>& DailyRewards::TimedRewards() {
  static const std::vector<RewardItem> rewards{{50, "Coins", RewardType::Gold},
                                               {3, "Diamonds", RewardType::Diamonds}};
  return rewards;
}

int DailyRewards::SecondsToTimed(time_point now) {
  auto last = LocalDateTime::Parse(Prefs::GetString(kTimedLastKey, ""));
  if (!last) return 0;
  auto from = *last;
  if (*last > now) {
    auto seen = LocalDateTime::Parse(Prefs::GetString(kTimedSeenKey, ""));
    // A first-seen time ahead of the clock is useless as a start, so it is replaced by now.
    if (!seen || *seen > now) {
      seen = now;
      Prefs::SetString(kTimedSeenKey, LocalDateTime::FormatInstant(now));
    }
    from = *seen;
  } else if (Prefs::HasKey(kTimedSeenKey)) {
    Prefs::DeleteKey(kTimedSeenKey);
  }
  // In whole seconds, so claim times centuries away cannot overflow the clock's finer ticks.
  auto s = [](time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count();
  };
  // A claim at 09:00 checked at 11:30 leaves 32400 + 14400 - 41400 = 5400 seconds.
  long long left = s(from) + kTimedHours * 3600LL - s(now);
  return left > 0 ? static_cast<int>(std::min<long long>(left, kTimedHours * 3600LL)) : 0;
}

bool DailyRewards::CanClaimTimed(time_point now) { return SecondsToTimed(now) == 0; }

std::optional<RewardItem> DailyRewards::ClaimTimed(time_point now) {
  if (!CanClaimTimed(now)) return std::nullopt;
  int count = Prefs::GetInt(kTimedCountKey, 0);
  if (count < 0) count = 0;
  const auto& list = TimedRewards();
  RewardItem r = list[count % list.size()];
  Prefs::SetString(kTimedLastKey, LocalDateTime::FormatInstant(now));
  // INT32_MAX is odd, so going on from 0 keeps the two rewards alternating.
  Prefs::SetInt(kTimedCountKey, count == INT32_MAX ? 0 : count + 1);
  if (Prefs::HasKey(kTimedSeenKey)) Prefs::DeleteKey(kTimedSeenKey);
  return r;
}

std::string DailyRewards::ClaimText(const RewardItem& reward) {
  if (reward.amount >= 1)
    return Replace(Replace("You got {0} {1}!", "{0}", std::to_string(reward.amount)), "{1}", reward.unit);
  return Replace("You got {0}!", "{0}", reward.unit);
}

}  // namespace ls
