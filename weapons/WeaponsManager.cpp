// Loading, merging and the three changes a player makes to the weapons.
#include "weapons/WeaponsManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/store/Prefs.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponProgress.h"

namespace ls {

void WeaponsManager::Awake() {
  Instance = this;
  SavedUserUpgrades = Prefs::GetString(UserUpgradesKey, CreateWeaponDataJson());
  SelectedWeaponName = Prefs::GetString(SelectedWeaponNameKey, WeaponCatalogue::DefaultWeaponName);
  ParseAllWeapons();
  SelectWeapon(SelectedWeaponName);
  if (!SelectedWeapon) {
    // A stored name of a weapon no longer in the catalogue: go back to the weapon every player owns,
    // so the screens and missions always have a weapon.
    Log::Warning("WeaponsManager: no weapon named \"" + SelectedWeaponName + "\"; selecting " +
                 WeaponCatalogue::DefaultWeaponName);
    SelectWeapon(WeaponCatalogue::DefaultWeaponName);
  }
}

Weapon* WeaponsManager::GetWeaponWithName(const std::string& name) {
  for (Weapon& w : AllWeapons)
    if (w.Name == name) return &w;
  return nullptr;
}

void WeaponsManager::SelectWeapon(const std::string& name) {
  Weapon* w = GetWeaponWithName(name);
  if (!w) return;
  SelectedWeapon = w;
  Prefs::SetString(SelectedWeaponNameKey, name);
}

void WeaponsManager::WeaponPurchased(const std::string& name) {
  Weapon* w = GetWeaponWithName(name);
  if (!w) return;
  w->Purchased = true;
  Prefs::SetString(UserUpgradesKey, CreateWeaponDataJson());
  SelectedWeapon = w;
  Prefs::SetString(SelectedWeaponNameKey, name);
}

void WeaponsManager::UpgradePurchased(const WeaponUpgrade& upgrade) {
  if (!SelectedWeapon) return;
  SelectedWeapon->SetLevel(upgrade.Type, upgrade.Level);
  Prefs::SetString(UserUpgradesKey, CreateWeaponDataJson());
}

std::string WeaponsManager::CreateWeaponDataJson() { return WeaponProgress::Write(AllWeapons); }

void WeaponsManager::ParseAllWeapons() {
  // An unreadable save is dropped: the catalogue alone is loaded and the game plays on.
  std::string error;
  auto saved = WeaponProgress::Read(SavedUserUpgrades, error);
  if (!saved) {
    Log::Warning("WeaponsManager: the saved weapon progress is dropped: " + error);
    saved.emplace();
  }

  auto text = Resources::LoadText("weapons");
  if (!text) {
    Log::Error("WeaponsManager: the weapon catalogue \"weapons\" is missing");
    return;
  }
  std::vector<std::string> problems;
  std::vector<Weapon> weapons = WeaponCatalogue::Read(*text, problems);
  for (const std::string& p : problems) Log::Error("weapons.json: " + p);

  WeaponProgress::Merge(weapons, *saved);
  // A weapon's "gun" key is never reset, so it stands for the purchase even when the progress
  // document was lost or is older than the key.
  for (Weapon& w : weapons)
    if (!w.Purchased && Prefs::GetInt("gun" + std::to_string(w.ID)) == 1) w.Purchased = true;
  AllWeapons = std::move(weapons);
  SelectedWeapon = nullptr;
  Prefs::SetString(UserUpgradesKey, CreateWeaponDataJson());
}

}  // namespace ls
