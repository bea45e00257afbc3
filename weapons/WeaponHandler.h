// The weapon store screen: browse weapons and their skins, buy a skin with coins or diamonds, equip a
// weapon in an owned skin.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace ls {

class WeaponData;
class ScreenManager;
class SoundManager;
class WeaponsManager;
class GameObject;

class WeaponHandler : public Component {
 public:
  static inline Handle<WeaponHandler> Instance;
  // The browsed weapon and skin; they outlast the scene.
  static inline int selectedIndexForWeapon = 0;
  static inline int selectedIndexForTexture = 0;

  // The shared asset unless a builder sets another; held, so a content reload cannot pull it away.
  std::shared_ptr<WeaponData> weaponData;
  Handle<GameObject> weaponPosObject;
  Handle<GameObject> BottomMenuPanel;
  Handle<GameObject> WeaponListPanel;
  Handle<GameObject> CharactersPanel;
  std::string SettingsPopup = "SettingsPopup";
  std::string StorePopup = "StorePopup";
  Handle<GameObject> weaponListParentContent;
  std::string weaponButtonTemplate = "WeaponStoreButton";
  Handle<GameObject> btnBuy;
  Handle<GameObject> btnSelect;
  Handle<Text> txtBtnCash;
  Handle<Text> txtBtnDiamond;
  Handle<GameObject> weaponObj;
  std::string SavedWeaponDataJson;

  Handle<ScreenManager> ScreenMngr;
  Handle<SoundManager> SoundMngr;
  Handle<WeaponsManager> WeaponsMngr;

  void WeaponButtonClick(int index_, int textureIndex_);
  void Right();
  void Left();
  void WeaponSelected();
  void BuySelectedWeaponWithCash();
  void BuyWithDiamonds();
  void OpenWeaponBuyScreen();
  void OpenCharactersPanel();
  void CloseCharactersPanel();
  void OpenSettingsPopup();
  void OpenStorePopup();
  void GoToMissionScreen();
  void RateUsClick();
  void WatchVideoClicked();
  void BuyButtonHandler(bool val);
  void UpdatePriceText();
  void ParseAllWeapons();

  // When created: becomes the screen others reach. The builder's fields are in place.
  void Awake() override;
  // First frame: first-launch reset, the saved flags, the managers, the display model and the weapon row.
  // The managers object exists.
  void Start() override;

 private:
  void ShowModel(int weapon);
  void AfterSkinChange();
  void Buy(bool withDiamonds);
  void ClickSound();
};

}  // namespace ls
