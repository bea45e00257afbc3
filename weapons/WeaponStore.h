// The loadout screen's weapon side: category and weapon buttons, the weapon model, buy, equip and the
// way into the customization panel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ls {

class WeaponsAsset;
class mu_Loadout;

class WeaponStore : public Component {
 public:
  static inline Handle<WeaponStore> Instance;

  // The shared asset unless a builder sets another; held, so a content reload cannot pull it away.
  std::shared_ptr<WeaponsAsset> weaponsAsset;
  Handle<mu_Loadout> mu_loadout;
  int currentCatId = 0;
  int currentListId = 0;
  std::vector<Handle<GameObject>> weaponListGameObj;
  Handle<GameObject> displayModel;
  std::string SavedWeaponDataJson;
  std::string StorePopup = "StorePopup";

  void WeaponCategoryClick(int catId, int listId);
  void WeaponListClick(int catIndex, int listIndex);
  void BuyClick(int catId, int listId);
  void EquipeClick();
  void OpenCustomizationPanel(bool val);
  void EquipeButtonHandler(bool val);
  void SaveGame();
  void CloseWindow();

  // When created: the first-launch save and the saved flags. The builder's fields are in place.
  void Awake() override;
  // First frame: the category buttons, the first weapon on display and the screen's buttons.
  void Start() override;

 private:
  void RefreshButton(int list);
  bool Valid(int cat, int list) const;
};

}  // namespace ls
