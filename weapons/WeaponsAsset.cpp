// Reading the loadout asset and its saved flags.
#include "weapons/WeaponsAsset.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/json/JsonRead.h"
#include "platform/store/Prefs.h"
#include "weapons/SavedFlagList.h"
#include "weapons/SharedAsset.h"
#include "weapons/WeaponSkins.h"

namespace ls {
namespace {

using json = nlohmann::json;

// SaveText and LoadSaved must use the same shape, or a text written by one would not be read back
// by the other.
const SavedFlagList::Shape kSavedShape{"WeaponsList", "category", "weapon"};

// Missing numbers stay 0 and extra ones are ignored: [1, 2] gives (1, 2, 0), and a key without an
// array gives the zero vector.
Vec3 ReadVec3(const json& obj, std::string_view key) {
  Vec3 v{0, 0, 0};
  if (const json* a = JsonRead::ReadArray(obj, key))
    for (size_t i = 0; i < 3 && i < a->size(); ++i) v[static_cast<int>(i)] = JsonRead::AsFloat((*a)[i]);
  return v;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// The reference is only good until the shared asset is replaced; code that keeps the asset across
// a reload takes HoldShared instead.
WeaponsAsset& WeaponsAsset::Shared() { return SharedAsset<WeaponsAsset>::Get(); }

std::shared_ptr<WeaponsAsset> WeaponsAsset::HoldShared() { return SharedAsset<WeaponsAsset>::Hold(); }

void WeaponsAsset::ReloadShared() { SharedAsset<WeaponsAsset>::Reload(); }

// Problems do not stop the reading: a faulty category, weapon or part is reported and still added
// with what could be read. Places in the lists therefore match places in the JSON, which the
// messages, the saved flags and the customization keys all count by. Only a text that is no
// object, or one without categories, returns an empty asset at once.
WeaponsAsset WeaponsAsset::Read(std::string_view text, std::vector<std::string>& problems) {
  WeaponsAsset asset;
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) {
    problems.push_back("not a JSON object");
    return asset;
  }
  const json* cats = JsonRead::ReadArray(*doc, "weaponsData");
  if (!cats || cats->empty()) {
    problems.push_back("\"weaponsData\" must be an array with at least one category");
    return asset;
  }
  for (size_t i = 0; i < cats->size(); ++i) {
    const json& c = (*cats)[i];
    WeaponsData cat;
    cat.name = JsonRead::ReadString(c, "name");
    cat.weaponCatBtnSprite = JsonRead::ReadString(c, "weaponCatBtnSprite");
    cat.selected = JsonRead::ReadBool(c, "selected");
    const std::string where = "category " + std::to_string(i) + " " + Quoted(cat.name) + ": ";
    const json* weapons = JsonRead::ReadArray(c, "weaponsList");
    // The category is still added, with no weapons, so the categories after it keep their index.
    if (!weapons || weapons->empty()) problems.push_back(where + "needs at least one weapon");
    if (weapons)
      for (size_t j = 0; j < weapons->size(); ++j) {
        const json& w = (*weapons)[j];
        WeaponsList weapon;
        weapon.name = JsonRead::ReadString(w, "name");
        weapon.weaponId = JsonRead::ReadInt(w, "weaponId");
        weapon.weaponBtnSprite = JsonRead::ReadString(w, "weaponBtnSprite");
        weapon.weaponModel = JsonRead::ReadString(w, "weaponModel");
        weapon.unlock = JsonRead::ReadBool(w, "unlock");
        weapon.buy = JsonRead::ReadBool(w, "buy");
        weapon.selected = JsonRead::ReadBool(w, "selected");
        weapon.Price = JsonRead::ReadInt(w, "Price");
        // 1 means diamonds; any other number means coins.
        weapon.buyOptions =
            JsonRead::ReadInt(w, "buyOptions") == 1 ? BuyOptions::WithDiamonds : BuyOptions::WithCoins;
        const std::string at = where + "weapon " + std::to_string(j) + " " + Quoted(weapon.name) + ": ";
        if (weapon.name.empty()) problems.push_back(at + "needs a name");
        if (weapon.Price < 0) problems.push_back(at + "Price must not be negative");
        // The empty name is tested first, so a weapon without a model gets the same message as one
        // whose template does not exist.
        if (weapon.weaponModel.empty() || !Templates::Has(weapon.weaponModel))
          problems.push_back(at + "weaponModel " + Quoted(weapon.weaponModel) +
                             " is not a template of the game");
        // Optional: a weapon without this array simply has nothing to customize, and no problem is
        // reported.
        if (const json* custom = JsonRead::ReadArray(w, "customization"))
          for (size_t c2 = 0; c2 < custom->size(); ++c2) {
            const json& cj = (*custom)[c2];
            CustomizationPlan plan;
            plan.name = JsonRead::ReadString(cj, "name");
            plan.Id = JsonRead::ReadInt(cj, "Id");
            plan.customizationSprite = JsonRead::ReadString(cj, "customizationSprite");
            std::string type = JsonRead::ReadString(cj, "customizableType");
            auto parsed = Enums::TryParseEnum<CustomizableType>(type);
            if (!parsed)
              problems.push_back(at + "customization " + std::to_string(c2) + ": customizableType " +
                                 Quoted(type) + " is not Muzzle, Sight or Texture");
            // An unknown type is treated as Muzzle so that reading can go on. Its parts then skip
            // the skin check below, which applies to Texture alone.
            plan.customizableType = parsed.value_or(CustomizableType::Muzzle);
            plan.camPosition = ReadVec3(cj, "camPosition");
            plan.camRotation = ReadVec3(cj, "camRotation");
            if (const json* parts = JsonRead::ReadArray(cj, "weaponCustomizationDetail"))
              for (size_t d = 0; d < parts->size(); ++d) {
                const json& pj = (*parts)[d];
                PartPlan part;
                part.name = JsonRead::ReadString(pj, "name");
                part.Id = JsonRead::ReadInt(pj, "Id");
                part.btnTexture = JsonRead::ReadString(pj, "btnTexture");
                part.detail = JsonRead::ReadString(pj, "detail");
                part.buy = JsonRead::ReadBool(pj, "buy");
                part.price = JsonRead::ReadInt(pj, "price");
                part.buyOptions = JsonRead::ReadInt(pj, "buyOptions") == 1 ? BuyOptions::WithDiamonds
                                                                           : BuyOptions::WithCoins;
                const std::string pat = at + "customization " + std::to_string(c2) + " part " +
                                        std::to_string(d) + " " + Quoted(part.name) + ": ";
                if (part.price < 0) problems.push_back(pat + "price must not be negative");
                // Only for Texture parts does btnTexture have to name a skin; for Muzzle and Sight
                // parts it is not checked here.
                if (plan.customizableType == CustomizableType::Texture && !WeaponSkins::Has(part.btnTexture))
                  problems.push_back(pat + "btnTexture " + Quoted(part.btnTexture) +
                                     " is not a skin of the game");
                plan.parts.push_back(std::move(part));
              }
            weapon.customization.push_back(std::move(plan));
          }
        cat.weaponsList.push_back(std::move(weapon));
      }
    asset.weaponsData.push_back(std::move(cat));
  }
  return asset;
}

// Searches the categories in order, so with a repeated name the first weapon wins. The pointer
// goes into weaponsData and is invalid once those lists change or the asset is gone.
const WeaponsAsset::WeaponsList* WeaponsAsset::Find(std::string_view weaponName) const {
  for (const auto& c : weaponsData)
    for (const auto& w : c.weaponsList)
      if (w.name == weaponName) return &w;
  return nullptr;
}

// Only flags are written, one group per category and one item per weapon, with no names or ids.
// Place alone ties a flag to its weapon, so reordering the content would hand saved purchases to
// other weapons.
std::string WeaponsAsset::SaveText() const {
  std::vector<SavedFlagList::Group> groups;
  for (const WeaponsData& c : weaponsData) {
    SavedFlagList::Group& g = groups.emplace_back();
    g.selected = c.selected;
    for (const WeaponsList& w : c.weaponsList) g.items.push_back({w.unlock, w.buy, w.selected});
  }
  return SavedFlagList::Write(kSavedShape, groups);
}

void WeaponsAsset::SaveGame() const { Prefs::SetString(SaveKey, SaveText()); }

// The whole text is read before any flag is touched, so a refused text leaves the asset and both
// outputs as they were. `catId` and `listId` are written only where a selected flag is found; the
// caller should set them to a usable default first.
bool WeaponsAsset::LoadSaved(std::string_view text, int& catId, int& listId) {
  std::string why;
  auto groups = SavedFlagList::Read(text, kSavedShape, why);
  if (!groups) {
    Log::Warning(SaveKey + ": " + why + "; the saved loadout flags are dropped");
    return false;
  }
  // Stops at the shorter of save and content. Categories added to the end since the save keep the
  // flags from the asset, and saved groups beyond the content are ignored.
  for (size_t i = 0; i < groups->size() && i < weaponsData.size(); ++i) {
    const SavedFlagList::Group& saved = (*groups)[i];
    WeaponsData& cat = weaponsData[i];
    cat.selected = saved.selected;
    if (cat.selected) catId = static_cast<int>(i);
    // The same rule within a category: with 2 saved items and 3 weapons, the third weapon keeps
    // its flags from the asset.
    for (size_t j = 0; j < saved.items.size() && j < cat.weaponsList.size(); ++j) {
      WeaponsList& w = cat.weaponsList[j];
      // The saved value replaces the asset's in both directions, so a weapon that content marks as
      // bought becomes unbought if the save says so.
      w.unlock = saved.items[j].unlock;
      w.buy = saved.items[j].buy;
      w.selected = saved.items[j].selected;
      if (w.selected) listId = static_cast<int>(j);
    }
  }
  return true;
}

}  // namespace ls
