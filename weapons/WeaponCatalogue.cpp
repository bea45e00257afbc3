// Catalogue reading: field by field, tolerant of numbers written as text, strict about the rules.
#include "weapons/WeaponCatalogue.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "platform/json/JsonFields.h"
#include "platform/json/JsonRead.h"

namespace ls {
namespace {

using json = nlohmann::json;

// The position comes first because a name may be empty or repeated, and the number still tells the
// entries apart.
std::string Label(size_t index, const std::string& name) {
  return "weapon " + std::to_string(index) + " \"" + name + "\"";
}

std::string PartName(Upgrade part) { return std::string(Enums::NameOf(part)); }

Weapon ReadWeapon(const json& entry) {
  Weapon w;
  w.Name = JsonRead::ReadString(entry, "Name");
  w.ID = JsonRead::ReadInt(entry, "ID");
  w.PriceCash = JsonRead::ReadInt(entry, "PriceCash");
  w.PriceDiamond = JsonRead::ReadInt(entry, "PriceDiamond");
  w.PriceType = static_cast<CoinType>(JsonRead::ReadInt(entry, "PriceType"));
  w.BaseDamage = JsonRead::ReadInt(entry, "BaseDamage");
  w.BaseRange = JsonRead::ReadInt(entry, "BaseRange");
  w.BaseStability = JsonRead::ReadInt(entry, "BaseStability");
  w.BaseMaxZoom = JsonRead::ReadInt(entry, "BaseMaxZoom");
  w.BaseClipSize = JsonRead::ReadInt(entry, "BaseClipSize");
  w.BaseReloadTime = JsonRead::ReadFloat(entry, "BaseReloadTime");
  w.Purchased = JsonRead::ReadBool(entry, "Purchased");
  return w;
}

WeaponUpgrade ReadStep(const json& entry) {
  WeaponUpgrade s;
  // The number is cast without a check here. Read compares it with 0 to 5 before the step reaches
  // AddStep or PartName.
  s.Type = static_cast<Upgrade>(JsonRead::ReadInt(entry, "Type"));
  s.Level = JsonRead::ReadInt(entry, "Level");
  s.Price = JsonRead::ReadInt(entry, "Price");
  s.Damage = JsonRead::ReadInt(entry, "Damage");
  s.Range = JsonRead::ReadInt(entry, "Range");
  s.Stability = JsonRead::ReadInt(entry, "Stability");
  s.MaxZoom = JsonRead::ReadInt(entry, "MaxZoom");
  s.ClipSize = JsonRead::ReadInt(entry, "ClipSize");
  s.ReloadTime = JsonRead::ReadFloat(entry, "ReloadTime");
  return s;
}

}  // namespace

// With base 50 and one part giving -10 at level 1 and +15 at level 2, the running sums are 0, -10
// and 5. The lowest is -10, so the result is 40 although the finished part ends at 55.
int32_t WeaponCatalogue::LowestStability(const Weapon& weapon) {
  // Parts are bought independently, so the lowest total is the base plus each part's lowest running sum.
  // A part climbs one level at a time from 0 while a next step exists.
  int64_t total = weapon.BaseStability;
  for (const Weapon::PartTable& table : weapon.WeaponUpgrades) {
    // This adds steps by the same rule as Weapon::Sum, every step at or below the level, but in 64
    // bits so that nothing is cut off midway.
    auto sumAt = [&](int32_t level) {
      int64_t s = 0;
      for (const WeaponUpgrade& step : table.steps)
        if (level >= step.Level) s += step.Stability;
      return s;
    };
    // Starting from level 0 counts the part left unbought, so a part with only bonuses contributes
    // 0 and cannot lift the minimum.
    int64_t lowest = sumAt(0);
    // The climb ends at the first missing level: with steps 1, 2 and 4, level 4 is not tried,
    // because NextStep finds no step 3 to buy. The bound on level keeps the increment from
    // overflowing.
    for (int32_t level = 1; level < std::numeric_limits<int32_t>::max() && weapon.StepAt(table.part, level);
         ++level)
      lowest = std::min(lowest, sumAt(level));
    total += lowest;
  }
  // The total is brought into the int32 range before the narrowing cast, which could otherwise
  // turn a huge value into a low one.
  return static_cast<int32_t>(
      std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A weapon with problems is still added, so places in the result match places in the catalogue.
// Only an unreadable document or a missing list gives an early, empty result; callers must look at
// the problems to know whether the content is sound.
std::vector<Weapon> WeaponCatalogue::Read(std::string_view text, std::vector<std::string>& problems) {
  std::vector<Weapon> weapons;
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) {
    problems.push_back("not a readable JSON object");
    return weapons;
  }
  const json* list = JsonRead::ReadArray(*doc, "Weapons");
  if (!list) {
    problems.push_back("\"Weapons\" must be an array of weapons");
    return weapons;
  }
  std::set<std::string> names;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    // The fields are read before the object check because the label used by every message needs
    // the name.
    Weapon w = ReadWeapon(entry);
    std::string label = Label(i, w.Name);
    if (!entry.is_object()) problems.push_back(label + ": must be an object");
    if (w.Name.empty()) problems.push_back(label + ": Name must not be empty");
    // The insert both records the name and reports a repeat. The set is used again after the loop
    // to look for the default weapon.
    if (!names.insert(w.Name).second) problems.push_back(label + ": Name is used by an earlier weapon");
    if (w.ID != static_cast<int32_t>(i))
      problems.push_back(label + ": ID " + std::to_string(w.ID) + " must equal its position " +
                         std::to_string(i));

    if (const json* steps = JsonRead::ReadArray(entry, "Upgrades")) {
      for (size_t k = 0; k < steps->size(); ++k) {
        WeaponUpgrade step = ReadStep((*steps)[k]);
        int32_t type = static_cast<int32_t>(step.Type);
        // A bad Type has to be stopped here, since AddStep would open a table for whatever value
        // it is given, and LevelOf would answer 0 for that part for good.
        if (type < 0 || type > 5) {
          problems.push_back(label + ": step " + std::to_string(k) + " has Type " + std::to_string(type) +
                             ", which is no part (0 to 5)");
          continue;
        }
        if (!w.AddStep(step))
          problems.push_back(label + ": " + PartName(step.Type) + " level " + std::to_string(step.Level) +
                             " is listed twice");
      }
    }
    // This runs after the steps are in, so it also reports a part whose steps were all rejected,
    // and every part when the entry has no Upgrades array.
    for (auto& [partName, part] : Enums::Names<Upgrade>())
      if (!w.TableOf(part)) problems.push_back(label + ": part " + std::string(partName) + " has no steps");

    if (const json* handling = JsonRead::ReadObject(entry, "Handling")) {
      JsonFields f(*handling, label + ": Handling", problems);
      w.Handling.FireRate = f.Real("FireRate", 0.1, 20);
      w.Handling.HeadMultiplier = f.Real("HeadMultiplier", 1, 20);
      w.Handling.Recoil = f.Real("Recoil", 0, 45);
      w.Handling.ReserveClips = f.Whole("ReserveClips", 0, 100);
    } else if (entry.is_object()) {
      // An entry that is not an object already has its own problem above, so the missing Handling
      // is not reported on top of it.
      problems.push_back(label +
                         ": needs a \"Handling\" object (FireRate, HeadMultiplier, Recoil, ReserveClips)");
    }

    // The check needs the finished tables, so it follows the step loop. A base of 25 with -10 at
    // level 1 can fall to 15 and is reported against the minimum of 20.
    int32_t lowest = LowestStability(w);
    if (lowest < MinStability)
      problems.push_back(label + ": stability can fall to " + std::to_string(lowest) + ", below the least " +
                         std::to_string(MinStability));
    weapons.push_back(std::move(w));
  }
  if (!names.count(DefaultWeaponName))
    problems.push_back("no weapon is named \"" + DefaultWeaponName + "\", the weapon a new player carries");
  return weapons;
}

}  // namespace ls
