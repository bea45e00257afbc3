// Owns the weapons at run time: loads the catalogue, merges the saved progress, answers lookups and
// records purchases and the selection in the store at once.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponUpgrade.h"

namespace ls {

class WeaponsManager : public Component {
 public:
  static inline const std::string UserUpgradesKey = "UserUpgrades";
  static inline const std::string SelectedWeaponNameKey = "SelectedWeaponName";

  static inline Handle<WeaponsManager> Instance;

  std::vector<Weapon> AllWeapons;
  std::string SavedUserUpgrades;   // as read when the manager was created
  std::string SelectedWeaponName;  // as read when the manager was created
  // The selected weapon; null until a selection succeeds. Points into AllWeapons, which never changes
  // size after loading.
  Weapon* SelectedWeapon = nullptr;

  // The first weapon with exactly this name, or null.
  Weapon* GetWeaponWithName(const std::string& name);
  // Selects and stores the name; an unknown name changes nothing.
  void SelectWeapon(const std::string& name);
  // Marks the weapon owned, saves the progress and selects it; an unknown name changes nothing.
  void WeaponPurchased(const std::string& name);
  // Sets the step's part on the selected weapon to the step's level and saves the progress.
  void UpgradePurchased(const WeaponUpgrade& upgrade);
  // The progress text of every weapon; weapons without levels get six zeros first.
  std::string CreateWeaponDataJson();
  // Loads the catalogue "weapons" and merges SavedUserUpgrades into it; run once, when created.
  void ParseAllWeapons();

  // When the managers object is created: reads the saved progress and selection, loads the weapons
  // and restores the selection. Nothing else of the managers object may be relied on yet.
  void Awake() override;
};

}  // namespace ls
