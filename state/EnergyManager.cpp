// Energy balance owner and its wall-clock refill.
#include "state/EnergyManager.h"

#include <chrono>
#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/store/Prefs.h"
#include "state/Saturate.h"

namespace ls {
namespace {

const ProcessState::Part kResetWait{[] { EnergyManager::RemainingTime = 0; }};

using Seconds = std::chrono::duration<double>;

int RoundHalfEven(double v) {
  if (!(v < 2e9)) return 2000000000;  // a wait this long never comes due anyway
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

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
    RemainingTime = 0;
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
    return;
  }
  const auto now = Clock::Current().Now();
  std::string stored = Prefs::GetString(kAnchorKey, kNoAnchor);
  auto anchor = stored == kNoAnchor ? std::nullopt : LocalDateTime::Parse(stored);
  if (!anchor) {
    // No anchor, or one that cannot be read: the refill starts counting now.
    Prefs::SetString(kAnchorKey, NowText());
    anchor = LocalDateTime::Parse(Prefs::GetString(kAnchorKey, NowText()));
    if (!anchor) anchor = now;
  }
  double elapsed = std::chrono::duration_cast<Seconds>(now - *anchor).count() / 60.0;
  if (elapsed < 0) {
    // The clock went back before the anchor: no points either way, and the count restarts now.
    Prefs::SetString(kAnchorKey, NowText());
    anchor = LocalDateTime::Parse(Prefs::GetString(kAnchorKey, NowText())).value_or(now);
    elapsed = std::max(0.0, std::chrono::duration_cast<Seconds>(now - *anchor).count() / 60.0);
  }
  const double interval = EnergyAddInterval > 0 ? EnergyAddInterval : 10.0;
  const double points = std::floor(elapsed / interval);
  // Far more points than the cap needs are granted as the cap; the conversion stays in range.
  const int64_t grant = points > 4e9 ? int64_t{4000000000} : static_cast<int64_t>(points);
  SetEnergy(Saturate::Add(_energy, grant));
  const double remainder = elapsed - points * interval;
  if (points > 0) {
    // The anchor moves forward by exactly the time the points used up.
    auto moved = *anchor + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               Seconds(points * interval * 60.0));
    Prefs::SetString(kAnchorKey, LocalDateTime::Format(moved));
  }
  if (_energy < MaxEnergy) {
    CancelInvoke();
    float wait = static_cast<float>((interval - remainder) * 60.0);
    RemainingTime = RoundHalfEven(wait);
    Invoke("AddEnergyByTime", wait, [this] { AddEnergyByTime(); });
  }
}

void EnergyManager::AddEnergyByTime() {
  SetEnergy(Saturate::Add(_energy, 1));
  Log::Info("added on: " + NowText());
  Prefs::SetString(kAnchorKey, NowText());
  if (_energy < MaxEnergy) {
    const double interval = EnergyAddInterval > 0 ? EnergyAddInterval : 10.0;
    RemainingTime = RoundHalfEven(static_cast<float>(interval * 60.0));
    Invoke("AddEnergyByTime", interval * 60.0, [this] { AddEnergyByTime(); });
  } else {
    Prefs::DeleteKey(kAnchorKey);
  }
}

}  // namespace ls
