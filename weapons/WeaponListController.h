// The arsenal's weapon list: browsing a weapon, buying it with coins or diamonds, and equipping it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"

namespace ls {

class GameObject;
class CoinManager;
class DiamondManager;
class Weapon;
class WeaponsManager;
class WeaponsScreenController;

class WeaponListController : public Component {
 public:
  Handle<GameObject> btnBuy;  // the group with the two buy buttons
  Handle<Text> txtBtnCash, txtBtnDiamond;
  Handle<Button> SelectBtn;
  Handle<WeaponsScreenController> WeaponScrnCtrl;
  std::string StorePopup = "StorePopup";
  // The weapon now browsed, by name; empty when none.
  std::string selected;
  Handle<WeaponsManager> WeaponsMngr;
  Handle<CoinManager> CoinMngr;
  Handle<DiamondManager> DiamondMngr;
  // Holds one button per weapon, in the catalogue's order, made when the list first opens.
  Handle<GameObject> WeaponButtons;

  // A weapon button of the list.
  void WeaponSelected(const std::string& name);
  void BuySelectedWeaponWithCash();
  void BuyWithDiamonds();
  // The equip button.
  void ChangeWeapon();

  // When the list first opens: time scale 1, finds the managers, makes the weapon buttons.
  void Awake() override;

 private:
  Weapon* Selected() const;
  // Pays the browsed weapon's price in coins or diamonds and hands it over; a short balance opens the store.
  void Buy(bool withDiamonds);
  void MarkOwned(const Weapon& w);
  void ShowBuy(bool show);
  void ShowSelect(bool show);
};

}  // namespace ls
