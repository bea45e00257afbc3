// Reading the weapon store asset, its first-launch reset and its saved flags.
#include "weapons/WeaponData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/json/JsonRead.h"
#include "platform/store/Prefs.h"
#include "state/GlobalValue.h"
#include "weapons/SavedFlagList.h"
#include "weapons/SharedAsset.h"
#include "weapons/WeaponSkins.h"

namespace ls {
namespace {

using json = nlohmann::json;

// SaveText and LoadSaved share this shape, so both sides use the same words. Changing one also
// changes how texts already saved by players are read.
const SavedFlagList::Shape kSavedShape{"texturesForWeapons", "weapon", "skin"};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

WeaponData& WeaponData::Shared() { return SharedAsset<WeaponData>::Get(); }

std::shared_ptr<WeaponData> WeaponData::HoldShared() { return SharedAsset<WeaponData>::Hold(); }

void WeaponData::ReloadShared() { SharedAsset<WeaponData>::Reload(); }

// The result holds only what the content text says. Saved flags are merged later by LoadSaved, and
// savedLoaded stays false until then.
WeaponData WeaponData::Read(std::string_view text, std::vector<std::string>& problems) {
  WeaponData data;
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) {
    problems.push_back("not a JSON object");
    return data;
  }
  const json* weapons = JsonRead::ReadArray(*doc, "weaponsList");
  if (!weapons || weapons->empty()) {
    problems.push_back("\"weaponsList\" must be an array with at least one weapon");
    return data;
  }
  for (size_t n = 0; n < weapons->size(); ++n) {
    const json& w = (*weapons)[n];
    WeaponsList entry;
    entry.Id = JsonRead::ReadInt(w, "Id");
    entry.name = JsonRead::ReadString(w, "name");
    entry.weaponBtnSprite = JsonRead::ReadString(w, "weaponBtnSprite");
    entry.weaponModel = JsonRead::ReadString(w, "weaponModel");
    entry.selected = JsonRead::ReadBool(w, "selected");
    // The prefix is built once, so each message about this weapon and its skins names the same
    // entry.
    const std::string where = "weapon " + std::to_string(n) + " " + Quoted(entry.name) + ": ";
    if (!w.is_object()) problems.push_back("weapon " + std::to_string(n) + ": must be an object");
    // The other methods find weapons by their index in the list, and the saved weapon id is that
    // index too, so an Id that differs from the position would point at another weapon.
    if (entry.Id != static_cast<int32_t>(n))
      problems.push_back(where + "Id must equal its position " + std::to_string(n));
    if (entry.name.empty()) problems.push_back(where + "needs a name");
    // The empty name is tested first, so Templates::Has is asked only about a real name.
    if (entry.weaponModel.empty() || !Templates::Has(entry.weaponModel))
      problems.push_back(where + "weaponModel " + Quoted(entry.weaponModel) +
                         " is not a template of the game");
    const json* skins = JsonRead::ReadArray(w, "texturesForWeapons");
    // The weapon is kept even without skins, which is why code that uses a skin must go through
    // Skin or ValidSkin first.
    if (!skins || skins->empty()) problems.push_back(where + "needs at least one skin");
    if (skins)
      for (size_t k = 0; k < skins->size(); ++k) {
        const json& s = (*skins)[k];
        TexturesForWeapon skin;
        skin.Id = JsonRead::ReadInt(s, "Id");
        skin.name = JsonRead::ReadString(s, "name");
        skin.texture = JsonRead::ReadString(s, "texture");
        skin.unlock = JsonRead::ReadBool(s, "unlock");
        skin.buy = JsonRead::ReadBool(s, "buy");
        skin.selected = JsonRead::ReadBool(s, "selected");
        skin.priceCoins = JsonRead::ReadInt(s, "priceCoins");
        skin.priceDiamonds = JsonRead::ReadInt(s, "priceDiamonds");
        const std::string at = where + "skin " + std::to_string(k) + " " + Quoted(skin.name) + ": ";
        if (skin.Id != static_cast<int32_t>(k))
          problems.push_back(at + "Id must equal its position " + std::to_string(k));
        if (!WeaponSkins::Has(skin.texture))
          problems.push_back(at + "texture " + Quoted(skin.texture) + " is not a skin of the game");
        if (skin.priceCoins < 0) problems.push_back(at + "priceCoins must not be negative");
        if (skin.priceDiamonds < 0) problems.push_back(at + "priceDiamonds must not be negative");
        entry.texturesForWeapons.push_back(std::move(skin));
      }
    data.weaponsList.push_back(std::move(entry));
  }
  return data;
}

// Every flag is cleared before the first weapon is set, so nothing from the asset or an earlier
// load survives. Names, textures and prices are left alone.
void WeaponData::ResetData() {
  for (size_t n = 0; n < weaponsList.size(); ++n) {
    WeaponsList& w = weaponsList[n];
    w.Id = static_cast<int32_t>(n);
    w.selected = false;
    for (size_t k = 0; k < w.texturesForWeapons.size(); ++k) {
      TexturesForWeapon& s = w.texturesForWeapons[k];
      s.Id = static_cast<int32_t>(k);
      s.selected = s.unlock = s.buy = false;
    }
  }
  if (weaponsList.empty()) return;
  weaponsList[0].selected = true;
  // If the first weapon has no skins it still stays selected, but no skin is owned or equipped.
  if (weaponsList[0].texturesForWeapons.empty()) return;
  TexturesForWeapon& first = weaponsList[0].texturesForWeapons[0];
  first.selected = first.unlock = first.buy = true;
}

// Only flags and their order go into the text: group n is weapon n and item k is its skin k.
// Neither ids nor names are included, so reordering weapons or skins in the asset would hand saved
// ownership to different entries.
std::string WeaponData::SaveText() const {
  std::vector<SavedFlagList::Group> groups;
  for (const WeaponsList& w : weaponsList) {
    // The reference is valid only until the next emplace_back, which may move the vector's
    // storage, so each group is filled completely within its own turn.
    SavedFlagList::Group& g = groups.emplace_back();
    g.selected = w.selected;
    for (const TexturesForWeapon& s : w.texturesForWeapons) g.items.push_back({s.unlock, s.buy, s.selected});
  }
  return SavedFlagList::Write(kSavedShape, groups);
}

void WeaponData::SaveGame() const {
  std::string text = SaveText();
  GlobalValue::SetWeaponsData(text);
  Log::Info(text);
}

bool WeaponData::LoadSaved(std::string_view text) {
  std::string why;
  // The whole text is read before any flag is touched, so a rejected text cannot leave the asset
  // half updated.
  auto groups = SavedFlagList::Read(text, kSavedShape, why);
  if (!groups) {
    Log::Warning("NewWeaponsData: " + why + "; the saved weapon flags are dropped");
    return false;
  }
  // The loop stops at the shorter list. With 3 saved weapons and 5 in the asset, weapons 3 and 4
  // keep the flags they had; the skins below follow the same rule.
  for (size_t n = 0; n < groups->size() && n < weaponsList.size(); ++n) {
    const SavedFlagList::Group& saved = (*groups)[n];
    WeaponsList& weapon = weaponsList[n];
    weapon.selected = saved.selected;
    // If the text marks several weapons as selected, the last of them ends up in the stored id.
    if (weapon.selected) GlobalValue::SetCurrentWeaponID(static_cast<int32_t>(n));
    for (size_t k = 0; k < saved.items.size() && k < weapon.texturesForWeapons.size(); ++k) {
      TexturesForWeapon& skin = weapon.texturesForWeapons[k];
      skin.unlock = saved.items[k].unlock;
      skin.buy = saved.items[k].buy;
      skin.selected = saved.items[k].selected;
      // A weapon that is not equipped can still have a selected skin, so only the equipped
      // weapon's skin may set the stored texture id. When that weapon has no selected skin, the id
      // keeps its earlier value.
      if (weapon.selected && skin.selected) GlobalValue::SetCurrentWeaponTextureID(static_cast<int32_t>(k));
    }
  }
  // Setting this here too means that a direct call, such as the one from the store screen, keeps
  // EnsureSavedLoaded from reading the text again over newer flags.
  savedLoaded = true;
  return true;
}

void WeaponData::EnsureSavedLoaded() {
  if (savedLoaded) return;
  // The mark is set before the read, so an empty or rejected text is not tried again by each scene
  // that asks.
  savedLoaded = true;
  std::string text = GlobalValue::WeaponsData();
  if (!text.empty()) LoadSaved(text);
}

bool WeaponData::ValidSkin(int32_t weapon, int32_t skin) const { return Skin(weapon, skin) != nullptr; }

// Both indices are checked, the weapon first because its skin list is needed for the second check.
// The pointer leads into the vectors, so it must not be kept across a change to either list.
const WeaponData::TexturesForWeapon* WeaponData::Skin(int32_t weapon, int32_t skin) const {
  if (weapon < 0 || static_cast<size_t>(weapon) >= weaponsList.size()) return nullptr;
  const auto& skins = weaponsList[weapon].texturesForWeapons;
  if (skin < 0 || static_cast<size_t>(skin) >= skins.size()) return nullptr;
  return &skins[skin];
}

WeaponData::TexturesForWeapon* WeaponData::Skin(int32_t weapon, int32_t skin) {
  // The bounds checks stay in the const overload alone. Casting the const away is allowed because
  // this overload runs on a non-const object.
  return const_cast<TexturesForWeapon*>(static_cast<const WeaponData&>(*this).Skin(weapon, skin));
}

}  // namespace ls
