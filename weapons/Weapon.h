// A weapon at run time: catalogue values, the upgrade table of each part, the level each part stands
// at, and the six statistics those give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "state/Enums.h"
#include "weapons/BaseWeapon.h"
#include "weapons/WeaponUpgrade.h"

namespace ls {

class Weapon : public BaseWeapon {
 public:
  // The steps of one part, in the order the catalogue lists them; levels are unique within it.
  struct PartTable {
    Upgrade part = Upgrade::Muzzle;
    std::vector<WeaponUpgrade> steps;
  };
  using Levels = std::array<int32_t, 6>;  // indexed by the Upgrade value

  // Absent until the saved progress is merged or the progress is written; then all six parts.
  std::optional<Levels> UpgradeLevels;
  // Tables in the order their parts were first met in the catalogue; parts without steps are absent.
  std::vector<PartTable> WeaponUpgrades;

  // Statistics from the base values and every step at or below its part's level; never cached.
  int32_t Damage() const;
  int32_t Range() const;
  int32_t Stability() const;
  int32_t MaxZoom() const;
  int32_t ClipSize() const;
  float ReloadTime() const;

  // The level a part stands at; 0 while the levels are absent.
  int32_t LevelOf(Upgrade part) const;
  void SetLevel(Upgrade part, int32_t level);
  // Gives absent levels all six parts at 0.
  void EnsureLevels();

  const PartTable* TableOf(Upgrade part) const;
  // The step of `part` at exactly `level`, or null.
  const WeaponUpgrade* StepAt(Upgrade part, int32_t level) const;
  // The step a player would buy next for `part` (its level + 1), or null.
  const WeaponUpgrade* NextStep(Upgrade part) const;
  // The highest level in the part's table; 0 when it has no steps.
  int32_t TopLevel(Upgrade part) const;
  // Adds a step to its part's table; false (and nothing added) when the level is already there.
  bool AddStep(const WeaponUpgrade& step);

 private:
  template <class T, class Field>
  T Sum(T base, Field field) const;
};

}  // namespace ls
