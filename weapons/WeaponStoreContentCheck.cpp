// The weapon store and loadout rules: one set of weapons in the catalogue's order, ids in place, prices
// not negative, skins on every weapon, and customization keys that no two parts share.
#include "weapons/WeaponStoreContentCheck.h"

#include <map>

#include "customization/mu_WeaponCustomization.h"
#include "platform/engine/TextFile.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponsAsset.h"

namespace ls {
namespace {

// The file's text, or a problem naming it ("missing from DIR", or why it was refused).
bool ReadFile(const std::string& dir, const std::string& name, std::string& out,
              std::vector<std::string>* problems) {
  // On failure `out` keeps the caller's value, so a text that started empty stays empty and Check
  // can tell from it that nothing was read.
  std::string error;
  auto text = TextFile::Read(dir + "/" + name, &error);
  if (text) {
    out = std::move(*text);
    return true;
  }
  // A null `problems` lets a caller try an optional file without a message for its absence.
  if (problems)
    problems->push_back(name + ": " + (error == TextFile::kMissing ? "missing from " + dir : error));
  return false;
}

}  // namespace

// Both texts go through their own readers first, so a broken rule inside one file is reported
// under that file's name. After that the weapons are compared with `names` strictly by position:
// the same names in another order are problems too.
void WeaponStoreContentCheck::CheckTexts(const std::vector<std::string>& names, std::string_view storeText,
                                         std::string_view loadoutText, std::vector<std::string>& problems) {
  std::vector<std::string> found;
  WeaponData store = WeaponData::Read(storeText, found);
  for (auto& p : found) problems.push_back("weapon-store.json: " + p);
  // A store list that came out empty skips the count message; only a list with weapons in it is
  // measured against the catalogue.
  if (!store.weaponsList.empty() && store.weaponsList.size() != names.size())
    problems.push_back("weapon-store.json: has " + std::to_string(store.weaponsList.size()) +
                       " weapons, the catalogue " + std::to_string(names.size()));
  // The loop ends with the shorter list, so both indexes stay in range. Surplus weapons on either
  // side are covered by the count message above.
  for (size_t n = 0; n < store.weaponsList.size() && n < names.size(); ++n)
    if (store.weaponsList[n].name != names[n])
      problems.push_back("weapon-store.json: weapon " + std::to_string(n) + " \"" +
                         store.weaponsList[n].name + "\": must be \"" + names[n] +
                         "\", the catalogue's weapon " + std::to_string(n));

  // Emptied before reuse, otherwise the store's problems would be repeated under the loadout's
  // name.
  found.clear();
  WeaponsAsset loadout = WeaponsAsset::Read(loadoutText, found);
  for (auto& p : found) problems.push_back("loadout.json: " + p);
  // The place in the catalogue, counted across categories and not reset between them. With
  // categories of 3 and 2 weapons, weapon 0 of category 1 has order 3.
  size_t order = 0;
  std::map<std::string, std::string> keys;  // stored key -> the part that owns it
  for (size_t c = 0; c < loadout.weaponsData.size(); ++c) {
    const auto& cat = loadout.weaponsData[c];
    for (size_t j = 0; j < cat.weaponsList.size(); ++j, ++order) {
      const auto& w = cat.weaponsList[j];
      const std::string where = "loadout.json: category " + std::to_string(c) + " weapon " +
                                std::to_string(j) + " \"" + w.name + "\": ";
      // Past the catalogue's end there is no name to compare with; the total checked after the
      // loops reports that surplus.
      if (order < names.size() && w.name != names[order])
        problems.push_back(where + "must be \"" + names[order] + "\", the catalogue's weapon " +
                           std::to_string(order));
      // Ids start at 0 and follow the running order, so moving a weapon between categories can
      // change the ids expected of the weapons around it.
      if (w.weaponId != static_cast<int32_t>(order))
        problems.push_back(where + "weaponId must be " + std::to_string(order) +
                           ", its place in the catalogue");
      for (size_t cc = 0; cc < w.customization.size(); ++cc)
        for (size_t d = 0; d < w.customization[cc].parts.size(); ++d) {
          // Asking mu_WeaponCustomization for the key, not rebuilding it here, keeps the check
          // true to that class's format if the format changes.
          std::string key = mu_WeaponCustomization::PartKey("Buy", static_cast<int>(c), static_cast<int>(j),
                                                            w.customization[cc].customizableType,
                                                            static_cast<int>(cc), static_cast<int>(d));
          std::string owner = "category " + std::to_string(c) + " weapon " + std::to_string(j) + " \"" +
                              w.name + "\" customization " + std::to_string(cc) + " part " +
                              std::to_string(d);
          // emplace leaves an existing entry alone, so when three parts share a key the second and
          // the third are both reported against the first. Two parts on one key would share one
          // stored value.
          auto [it, fresh] = keys.emplace(key, owner);
          if (!fresh)
            problems.push_back("loadout.json: " + owner + ": its stored key " + key + " is also the key of " +
                               it->second);
        }
    }
  }
  // By now `order` is the total number of weapons over all categories. A loadout without
  // categories is skipped, as its reader has already reported that.
  if (!loadout.weaponsData.empty() && order != names.size())
    problems.push_back("loadout.json: has " + std::to_string(order) + " weapons, the catalogue " +
                       std::to_string(names.size()));
}

void WeaponStoreContentCheck::Check(const std::string& dir, std::vector<std::string>& problems) {
  std::string catalogue, store, loadout;
  ReadFile(dir, "weapon-store.json", store, &problems);
  ReadFile(dir, "loadout.json", loadout, &problems);
  // With neither text there is nothing to compare, and the two reads above have already reported
  // why.
  if (store.empty() && loadout.empty()) return;
  std::vector<std::string> names;
  // Null is passed because WeaponsContentCheck already reports a missing or unreadable catalogue;
  // passing `problems` would report it twice.
  if (ReadFile(dir, "weapons.json", catalogue, nullptr)) {
    std::vector<std::string> ignored;  // the catalogue's own check reports these
    for (const auto& w : WeaponCatalogue::Read(catalogue, ignored)) names.push_back(w.Name);
  }
  CheckTexts(names, store, loadout, problems);
}

}  // namespace ls
