// The loadout screen's data: weapon categories with their weapons, prices, flags and the
// customization each weapon model carries, and the saved text of the flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MathUtil.h"
#include "state/Enums.h"
#include "weapons/SavedFlagList.h"

namespace ls {

class WeaponsAsset {
 public:
  // What the model of a weapon is built with: its part categories as content describes them.
  struct PartPlan {
    std::string name;
    int32_t Id = 0;
    std::string btnTexture;
    std::string detail;
    bool buy = false;  // owned from the start
    int32_t price = 0;
    BuyOptions buyOptions = BuyOptions::WithCoins;
  };
  struct CustomizationPlan {
    std::string name;
    int32_t Id = 0;
    std::string customizationSprite;
    CustomizableType customizableType = CustomizableType::Muzzle;
    Vec3 camPosition{0, 0, 0};  // the camera pose while the category is open, relative to the model
    Vec3 camRotation{0, 0, 0};  // Euler degrees
    std::vector<PartPlan> parts;
  };
  struct WeaponsList {
    std::string name;
    int32_t weaponId = 0;  // the weapon's ID in the catalogue
    std::string weaponBtnSprite;
    std::string weaponModel;
    bool unlock = false;
    bool buy = false;
    bool selected = false;
    int32_t Price = 0;
    BuyOptions buyOptions = BuyOptions::WithCoins;
    std::vector<CustomizationPlan> customization;  // empty: the model has nothing to customize
  };
  struct WeaponsData {
    std::string name;
    std::string weaponCatBtnSprite;
    bool selected = false;
    std::vector<WeaponsList> weaponsList;
  };

  static inline const std::string ResourceName = "loadout";
  // The loadout's saved flags; a key of their own, apart from the mission progress and the store's.
  static inline const std::string SaveKey = "LoadoutWeaponsData";
  static constexpr size_t kMaxSavedText = SavedFlagList::kMaxText;

  std::vector<WeaponsData> weaponsData;

  static WeaponsAsset& Shared();
  // The same asset, kept alive for as long as the caller holds it, even across ReloadShared.
  static std::shared_ptr<WeaponsAsset> HoldShared();
  static void ReloadShared();
  // Each broken rule appends one problem naming the category, weapon or part. Never throws.
  static WeaponsAsset Read(std::string_view text, std::vector<std::string>& problems);
  // The weapon of this name, or null.
  const WeaponsList* Find(std::string_view weaponName) const;

  std::string SaveText() const;
  void SaveGame() const;
  // Takes the flags from a saved text; a text that cannot be ours is logged and changes nothing.
  // `catId` and `listId` receive the equipped weapon's place when the text marks one.
  bool LoadSaved(std::string_view text, int& catId, int& listId);
};

}  // namespace ls
