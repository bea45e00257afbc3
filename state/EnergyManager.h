// Owner of the energy balance: capped, refilled by wall-clock time from a stored anchor.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ls {

using EnergyDelegate = Event<int>;

class EnergyManager : public Component {
 public:
  static inline const char* const kEnergyKey = "UserEnergy";
  static inline const char* const kAnchorKey = "PrevDatee";
  static inline const char* const kNoAnchor = "nope";
  // While the anchor lies ahead of the clock (a clock set back), the moment that was first seen: the
  // count runs from there, so waiting still pays and moving the clock does not.
  static inline const char* const kAnchorSeenKey = "PrevDateeSeen";

  float EnergyAddInterval = 10.0f;  // wall-clock minutes per point
  int MaxEnergy = 5;
  EnergyDelegate EnergyChanged;
  // Seconds to the next point as of RemainingSince, for the countdown labels; 0 while full.
  static inline int RemainingTime = 0;
  // The real time (Time::realtimeSinceStartup) RemainingTime was counted from.
  static inline double RemainingSince = 0;
  // Sets the wait to the next point as of now.
  static void SetRemaining(int seconds);
  // Seconds to the next point now, never below 0: worked out from the wait and the real time gone since,
  // so every label shows the same and none counts it down.
  static int SecondsLeft();

  int Energy() const { return _energy; }
  // Caps at MaxEnergy (cancelling the refill and clearing the anchor); no lower bound.
  void SetEnergy(int value);
  // Adds without wrapping; the cap still applies.
  void AddEnergy(int64_t amount);
  // Turns the wall-clock time since the anchor into whole points and schedules the next one.
  void CheckEnergyAddByTime();
  // The delayed one-point refill.
  void AddEnergyByTime();
  // A mission starts: the balance is reconciled with the clock.
  void PlayGame() { CheckEnergyAddByTime(); }
  void OnEnergyChanged();

  // When the managers object is created: loads the balance and catches up with the clock.
  void Awake() override;
  // Resumed: catches up; paused: nothing.
  void OnApplicationPause(bool paused) override;

 private:
  static std::string NowText();
  int _energy = 0;
};

}  // namespace ls
