// Energy balance owner and its wall-clock refill.
#include "state/EnergyManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreTransaction.h"
#include "state/Saturate.h"

namespace ls {
namespace {

const ProcessState::Part kResetWait{[] {
  EnergyManager::RemainingTime = 0;
  EnergyManager::RemainingSince = 0;
}};

using Seconds = std::chrono::duration<double>;

// Kept as instants, so daylight-saving and zone changes neither grant nor take points.
std::string InstantText(std::chrono::system_clock::time_point t) { return LocalDateTime::FormatInstant(t); }

// In whole seconds, so instants centuries apart cannot overflow the clock's finer ticks.
double SecondsBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
  auto s = [](auto t) { return std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count(); };
  return static_cast<double>(s(to)) - static_cast<double>(s(from));
}

int RoundHalfEven(double v) {
  if (!(v < 2e9)) return 2000000000;  // a wait this long never comes due anyway
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

void EnergyManager::SetRemaining(int seconds) {
  RemainingTime = seconds;
  RemainingSince = Time::realtimeSinceStartup();
}

int EnergyManager::SecondsLeft() {
  const double gone = std::floor(Time::realtimeSinceStartup() - RemainingSince);
  return static_cast<int>(std::max(0.0, RemainingTime - std::max(0.0, gone)));
}

std::string EnergyManager::NowText() { return LocalDateTime::Format(Clock::Current().Now()); }

void EnergyManager::Awake() {
  SetEnergy(Prefs::GetInt(kEnergyKey, MaxEnergy));
  CheckEnergyAddByTime();
}

void EnergyManager::OnApplicationPause(bool paused) {
  if (!paused) CheckEnergyAddByTime();
}

void EnergyManager::SetEnergy(int value) {
  _energy = value;
  if (value >= MaxEnergy) {
    CancelInvoke();
    SetRemaining(0);
    Prefs::SetString(kAnchorKey, kNoAnchor);
    value = MaxEnergy;
    _energy = MaxEnergy;
  }
  Prefs::SetInt(kEnergyKey, value);
  OnEnergyChanged();
}

void EnergyManager::AddEnergy(int64_t amount) { SetEnergy(Saturate::Add(_energy, amount)); }

void EnergyManager::OnEnergyChanged() {
  if (EnergyChanged.Count() > 0) EnergyChanged.Invoke(_energy);
}

void EnergyManager::CheckEnergyAddByTime() {
  if (_energy >= MaxEnergy) {
    Prefs::DeleteKey(kAnchorKey);
    if (Prefs::HasKey(kAnchorSeenKey)) Prefs::DeleteKey(kAnchorSeenKey);
    return;
  }
  // The points and the anchors they move are saved together.
  StoreTransaction operation;
  const auto now = Clock::Current().Now();
  std::string stored = Prefs::GetString(kAnchorKey, kNoAnchor);
  auto anchor = stored == kNoAnchor ? std::nullopt : LocalDateTime::Parse(stored);
  if (!anchor) {
    // No anchor, or one that cannot be read: the refill starts counting now.
    Prefs::SetString(kAnchorKey, InstantText(now));
    anchor = now;
  }
  // Counting starts at the anchor; an anchor ahead of the clock stays as it is (moving it back would
  // pay for the time the clock is later moved forward again), and the count runs from the moment it was
  // first seen ahead.
  auto start = *anchor;
  const bool ahead = *anchor > now;
  if (ahead) {
    auto seen = LocalDateTime::Parse(Prefs::GetString(kAnchorSeenKey, ""));
    if (!seen || *seen > now) {
      seen = now;
      Prefs::SetString(kAnchorSeenKey, InstantText(now));
    }
    start = *seen;
  } else if (Prefs::HasKey(kAnchorSeenKey)) {
    Prefs::DeleteKey(kAnchorSeenKey);
  }
  const double elapsed = std::max(0.0, SecondsBetween(start, now) / 60.0);
  const double interval = EnergyAddInterval > 0 ? EnergyAddInterval : 10.0;
  const double points = std::floor(elapsed / interval);
  // Far more points than the cap needs are granted as the cap; the conversion stays in range.
  const int64_t grant = points > 4e9 ? int64_t{4000000000} : static_cast<int64_t>(points);
  SetEnergy(Saturate::Add(_energy, grant));
  const double remainder = elapsed - points * interval;
  if (points > 0) {
    // The anchor moves forward by exactly the time the points used up (never back).
    auto used =
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Seconds(points * interval * 60.0));
    if (ahead) {
      Prefs::SetString(kAnchorSeenKey, InstantText(start + used));
      Prefs::SetString(kAnchorKey, InstantText(*anchor + used));
    } else {
      Prefs::SetString(kAnchorKey, InstantText(start + used));
    }
  }
  if (_energy < MaxEnergy) {
    CancelInvoke();
    float wait = static_cast<float>((interval - remainder) * 60.0);
    SetRemaining(RoundHalfEven(wait));
    Invoke("AddEnergyByTime", wait, [this] { AddEnergyByTime(); });
  }
}

void EnergyManager::AddEnergyByTime() {
  StoreTransaction operation;
  const auto now = Clock::Current().Now();
  const auto anchor = LocalDateTime::Parse(Prefs::GetString(kAnchorKey, ""));
  const double interval = EnergyAddInterval > 0 ? EnergyAddInterval : 10.0;
  SetEnergy(Saturate::Add(_energy, 1));
  Log::Info("added on: " + NowText());
  if (anchor && *anchor > now) {
    // A clock set back: the point moves the kept anchor on by its interval rather than back to now.
    auto step = std::chrono::duration_cast<std::chrono::system_clock::duration>(Seconds(interval * 60.0));
    Prefs::SetString(kAnchorKey, InstantText(*anchor + step));
    Prefs::SetString(kAnchorSeenKey, InstantText(now));
  } else {
    Prefs::SetString(kAnchorKey, InstantText(now));
  }
  if (_energy < MaxEnergy) {
    SetRemaining(RoundHalfEven(static_cast<float>(interval * 60.0)));
    Invoke("AddEnergyByTime", interval * 60.0, [this] { AddEnergyByTime(); });
  } else {
    Prefs::DeleteKey(kAnchorKey);
    if (Prefs::HasKey(kAnchorSeenKey)) Prefs::DeleteKey(kAnchorSeenKey);
  }
}

}  // namespace ls
