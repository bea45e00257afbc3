// The weapon store's data: every weapon with its skins, prices and the owned and equipped flags, and
// the saved text of those flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/SavedFlagList.h"

namespace ls {

class WeaponData {
 public:
  struct TexturesForWeapon {
    int32_t Id = 0;
    std::string name;
    std::string texture;  // a skin of WeaponSkins
    bool unlock = false;
    bool buy = false;
    bool selected = false;
    int32_t priceCoins = 0;
    int32_t priceDiamonds = 0;
  };
  struct WeaponsList {
    int32_t Id = 0;
    std::string name;
    std::string weaponBtnSprite;
    std::string weaponModel;  // template of the display model
    bool selected = false;
    std::vector<TexturesForWeapon> texturesForWeapons;
  };

  static inline const std::string ResourceName = "weapon-store";
  static constexpr size_t kMaxSavedText = SavedFlagList::kMaxText;

  std::vector<WeaponsList> weaponsList;
  bool savedLoaded = false;  // the saved flags were read into this asset

  // The one asset of the run, read from resources/weapon-store.json on first use; every scene shares it.
  static WeaponData& Shared();
  // The same asset, kept alive for as long as the caller holds it, even across ReloadShared.
  static std::shared_ptr<WeaponData> HoldShared();
  // Reads the asset afresh (a new run of the game, or a test).
  static void ReloadShared();

  // The asset from its content text. Each broken rule appends one problem naming the weapon or skin;
  // whatever can be used is kept. Never throws.
  static WeaponData Read(std::string_view text, std::vector<std::string>& problems);

  // First-launch flags: only weapon 0 in skin 0 owned and equipped; ids set to positions.
  void ResetData();
  // The saved text of the current flags.
  std::string SaveText() const;
  // Stores SaveText under "NewWeaponsData" and writes it to the log.
  void SaveGame() const;

  // Takes the flags from a saved text, writing the equipped weapon and skin into "WeaponID" and
  // "WeaponTextureID" as it goes. Entries beyond the asset are ignored. A text that cannot be ours
  // (unparsable, too long, wrong shape) is logged and changes nothing; returns false then.
  bool LoadSaved(std::string_view text);
  // Takes the saved flags from the store once this run, for scenes that may come before the store screen.
  void EnsureSavedLoaded();

  bool ValidSkin(int32_t weapon, int32_t skin) const;
  const TexturesForWeapon* Skin(int32_t weapon, int32_t skin) const;
  TexturesForWeapon* Skin(int32_t weapon, int32_t skin);
};

}  // namespace ls
