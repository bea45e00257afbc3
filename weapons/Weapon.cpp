// The weapon's computed statistics and its upgrade tables.
#include "weapons/Weapon.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ls {
namespace {

// The Upgrade value doubles as the slot in Levels, so the order of the enum and of the array must
// stay the same.
size_t Index(Upgrade part) { return static_cast<size_t>(part); }
// A negative part turns into a huge size_t in Index, so this one comparison rejects values below 0
// as well as above 5.
bool ValidPart(Upgrade part) { return Index(part) < 6; }

// Content may carry absurd numbers: the statistics stop at the int32 range instead of wrapping.
int32_t Add(int32_t a, int32_t b) {
  // Adding in 64 bits cannot overflow: 2147483647 + 1 gives 2147483648 here, and the next check
  // returns 2147483647.
  int64_t s = static_cast<int64_t>(a) + b;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}
float Add(float a, float b) { return a + b; }

}  // namespace

// Steps are increments, and a part at level 2 keeps what level 1 gave. With a base of 10, +5 at
// level 1 and +7 at level 2, a part at level 1 gives 15 and at level 2 gives 22.
template <class T, class Field>
T Weapon::Sum(T base, Field field) const {
  T total = base;
  for (const PartTable& table : WeaponUpgrades) {
    int32_t level = LevelOf(table.part);
    for (const WeaponUpgrade& step : table.steps)
      if (level >= step.Level) total = Add(total, step.*field);
  }
  return total;
}

int32_t Weapon::Damage() const { return Sum(BaseDamage, &WeaponUpgrade::Damage); }
int32_t Weapon::Range() const { return Sum(BaseRange, &WeaponUpgrade::Range); }
int32_t Weapon::Stability() const { return Sum(BaseStability, &WeaponUpgrade::Stability); }
int32_t Weapon::MaxZoom() const { return Sum(BaseMaxZoom, &WeaponUpgrade::MaxZoom); }
int32_t Weapon::ClipSize() const { return Sum(BaseClipSize, &WeaponUpgrade::ClipSize); }
float Weapon::ReloadTime() const { return Sum(BaseReloadTime, &WeaponUpgrade::ReloadTime); }

int32_t Weapon::LevelOf(Upgrade part) const {
  if (!UpgradeLevels || !ValidPart(part)) return 0;
  return (*UpgradeLevels)[Index(part)];
}

void Weapon::SetLevel(Upgrade part, int32_t level) {
  if (!ValidPart(part)) return;
  EnsureLevels();
  (*UpgradeLevels)[Index(part)] = level;
}

void Weapon::EnsureLevels() {
  if (!UpgradeLevels) UpgradeLevels = Levels{0, 0, 0, 0, 0, 0};
}

const Weapon::PartTable* Weapon::TableOf(Upgrade part) const {
  for (const PartTable& t : WeaponUpgrades)
    if (t.part == part) return &t;
  return nullptr;
}

// The match is on the step's Level, not its place in the list, so a table may be listed out of
// order. The pointer leads into the table's vector, and a later AddStep can invalidate it.
const WeaponUpgrade* Weapon::StepAt(Upgrade part, int32_t level) const {
  if (const PartTable* t = TableOf(part))
    for (const WeaponUpgrade& s : t->steps)
      if (s.Level == level) return &s;
  return nullptr;
}

const WeaponUpgrade* Weapon::NextStep(Upgrade part) const {
  const int32_t level = LevelOf(part);
  // A level at the end of the int range has no next step (and its successor would overflow).
  if (level == std::numeric_limits<int32_t>::max()) return nullptr;
  return StepAt(part, level + 1);
}

int32_t Weapon::TopLevel(Upgrade part) const {
  int32_t top = 0;
  if (const PartTable* t = TableOf(part))
    for (const WeaponUpgrade& s : t->steps) top = std::max(top, s.Level);
  return top;
}

bool Weapon::AddStep(const WeaponUpgrade& step) {
  // This check comes before anything is added; it is what keeps levels unique within a part.
  if (StepAt(step.Type, step.Level)) return false;
  for (PartTable& t : WeaponUpgrades)
    if (t.part == step.Type) {
      t.steps.push_back(step);
      return true;
    }
  WeaponUpgrades.push_back({step.Type, {step}});
  return true;
}

}  // namespace ls
