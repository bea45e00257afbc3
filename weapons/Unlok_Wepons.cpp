// The weapons a mission starts with.
#include "weapons/Unlok_Wepons.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/render/Mesh.h"
#include "platform/store/Prefs.h"
#include "state/GlobalValue.h"
#include "weapons/AutoFire.h"
#include "weapons/MissionSounds.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponTextureHandler.h"
#include "weapons/WeaponsAsset.h"
#include "weapons/WeaponsManager.h"

namespace ls {
namespace {
// Builds one kit weapon per entry of the shared weapon data, then marks which slots the player may
// use. Attach makes the weapons and hands them with the slot order to the component; Awake turns
// saved ownership into owned slots, and CarrySelected picks the weapon the arsenal has selected.
// Weapon positions count from 0 and slots from 1, so each crossing between them adds one.
constexpr float kFeetToUnits = 0.3048f;
}  // namespace

void Unlok_Wepons::Awake() {
  Instance = this;
  // Data set beforehand is kept; otherwise the shared copy is held for as long as this component
  // lives.
  if (!weaponData) weaponData = WeaponData::HoldShared();
  // A mission may come before any visit to the store this run: the saved flags count all the same.
  weaponData->EnsureSavedLoaded();
  WeaponOrder* kit = order.get();
  if (!kit) return;
  for (size_t n = 0; n < weapons.size(); ++n)
    if (Prefs::GetInt("gun" + std::to_string(n)) == 1) kit->SetOwned(static_cast<int>(n) + 1, true);
  int equipped = GlobalValue::CurrentWeaponID();
  // The stored number is checked before the cast to size_t, since a negative one would turn into a
  // huge index.
  if (equipped < 0 || static_cast<size_t>(equipped) >= weapons.size()) {
    Log::Warning("stored weapon " + std::to_string(equipped) +
                 " is not in the mission's weapons; starting with weapon 0");
    equipped = 0;
  }
  // The equipped weapon is owned even when its "gun" key is not set, so the first slot chosen is
  // always an owned one. Stored weapon 2 gives slot 3.
  kit->SetOwned(equipped + 1, true);
  kit->firstWeapon = equipped + 1;
}

FpsWeapon* Unlok_Wepons::BuildWeapon(FpsPlayer* player, Transform* pose, const std::string& name,
                                     const Weapon* stats) {
  WeaponSettings settings;
  settings.name = name;
  // Without statistics the default handling still applies, while damage, range, clip, reserve and
  // reload keep the defaults of WeaponSettings.
  const WeaponHandling handling = stats ? stats->Handling : WeaponHandling{};
  if (stats) {
    settings.damage = static_cast<float>(stats->Damage());
    // Range comes in feet: 300 becomes about 91.4 units, while 50 would be 15.24 and is raised to
    // the floor of 30.
    settings.range = std::max(30.0f, stats->Range() * kFeetToUnits);
    settings.clipSize = std::max(1, stats->ClipSize());
    // The product is taken in 64 bits and capped, so a large clip times many reserve clips cannot
    // overflow int. A clip of 5 with 6 reserve clips gives 30 rounds.
    settings.reserve = static_cast<int>(std::min<int64_t>(int64_t{settings.clipSize} * handling.ReserveClips,
                                                          std::numeric_limits<int>::max()));
    settings.reloadTime = std::max(0.1f, stats->ReloadTime());
  }
  settings.fireRate = handling.FireRate;
  settings.headMultiplier = handling.HeadMultiplier;
  settings.recoil = handling.Recoil;
  FpsWeapon* weapon = FpsWeapon::Build(player, settings);
  weapon->transform()->SetParent(pose, false);
  AutoFire::Attach(weapon);
  // The report is the one of the weapon's category in the loadout.
  int category = -1;
  const auto& cats = WeaponsAsset::Shared().weaponsData;
  // The outer loop stops after the first category that holds the name, so a weapon listed in two
  // takes the earlier one.
  for (size_t c = 0; c < cats.size() && category < 0; ++c)
    for (const auto& w : cats[c].weaponsList)
      if (w.name == name) category = static_cast<int>(c);
  MissionSounds::Follow(weapon, MissionSounds::ShotClipOfCategory(category));
  return weapon;
}

Unlok_Wepons* Unlok_Wepons::Attach(FpsPlayer* player, Transform* pose) {
  auto* kit = player->GetComponent<WeaponOrder>();
  WeaponData& data = WeaponData::Shared();
  std::vector<Handle<GameObject>> made;
  for (size_t n = 0; n < data.weaponsList.size(); ++n) {
    const std::string& name = data.weaponsList[n].name;
    // The name joins the two catalogues; with no manager the weapon is built without statistics.
    const Weapon* stats =
        WeaponsManager::Instance ? WeaponsManager::Instance->GetWeaponWithName(name) : nullptr;
    FpsWeapon* weapon = BuildWeapon(player, pose, name, stats);
    weapon->gameObject()->name = "Slot" + std::to_string(n + 1);
    auto* skin = weapon->gameObject()->AddComponent<WeaponTextureHandler>();
    // The skin covers the receiver, magazine and stock; the steel and the scope stay as they are.
    for (MeshRenderer* r : weapon->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
      const std::string& part = r->gameObject()->name;
      if (part == "Body" || part == "Magazine" || part == "Stock") skin->meshes.emplace_back(r);
    }
    while (kit && static_cast<int>(kit->slots.size()) < static_cast<int>(n) + 1) kit->AddSlot(nullptr, false);
    // The padding above brings the kit to at least n + 1 slots first, so with an empty kit weapon
    // 0 lands in slot 1. Weapons start unowned here.
    if (kit) kit->AddSlot(weapon, false);
    made.emplace_back(weapon->gameObject());
  }
  auto* unlock = player->gameObject()->AddComponent<Unlok_Wepons>();
  unlock->weapons = std::move(made);
  unlock->order = kit;
  return unlock;
}

FpsWeapon* Unlok_Wepons::CarrySelected() {
  const Weapon* selected = WeaponsManager::Instance ? WeaponsManager::Instance->SelectedWeapon : nullptr;
  WeaponOrder* kit = order.get();
  if (!kit) return nullptr;
  FpsWeapon* first = nullptr;
  for (size_t n = 0; n < weapons.size(); ++n) {
    GameObject* go = weapons[n].get();
    // A destroyed object or one without a weapon component is skipped, yet n still advances, so
    // later weapons keep their slot numbers.
    FpsWeapon* w = go ? go->GetComponent<FpsWeapon>() : nullptr;
    if (!w) continue;
    if (!first) first = w;
    if (selected && w->settings.name == selected->Name) {
      kit->SetOwned(static_cast<int>(n) + 1, true);
      return w;
    }
  }
  if (first) kit->SetOwned(1, true);
  return first;
}

}  // namespace ls
