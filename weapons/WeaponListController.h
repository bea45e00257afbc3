// The arsenal's weapon list: browsing a weapon, buying it with coins or diamonds, and equipping it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"

namespace ls {

class GameObject;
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

  // The balances the purchases are paid from.
  static int Coins();
  static void SetCoins(int value);
  static int Diamonds();
  static void SetDiamonds(int value);

 private:
  Weapon* Selected() const;
  // Pays `price` from a balance and hands over the browsed weapon; a short balance opens the store.
  void Buy(int balance, int price, void (*pay)(int));
  void MarkOwned(const Weapon& w);
  void ShowBuy(bool show);
  void ShowSelect(bool show);
  void LogEvent(const std::string& name);
};

}  // namespace ls
