// The arsenal's upgrade menu: one button per part of the selected weapon, the preview of that part's next
// step on the board, the camera on the part, and the buy button that pays the step in coins.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "weapons/WeaponUpgrade.h"

namespace ls {

class CoinManager;
class WeaponsManager;
class WeaponsScreenController;
class WeaponStatHudController;

class UpgradeMenuControler : public Component {
 public:
  Handle<Button> MuzzleBtn, AmmoBtn, GripBtn, ScopeBtn, BodyBtn, ClipBtn;
  Handle<Button> BuyBtn;  // its child "Text" shows the price
  Handle<WeaponStatHudController> StatController;
  Handle<WeaponsScreenController> WeaponScreenController;
  std::string StorePopup = "StorePopup";
  Handle<WeaponsManager> WeaponMngr;
  Handle<CoinManager> CoinMngr;
  // The step now offered, and the weapon it belongs to; none before a part is chosen.
  std::optional<WeaponUpgrade> SelectedUpgrade;
  std::string SelectedUpgradeWeapon;

  // A part button, with the part's Upgrade value.
  void ShowUpgradeInfo(int type);
  void BuyUpgrade();
  // Each part button is enabled exactly when its part has a next step.
  void CheckAvailableUpdates();

  // First frame of the menu: finds the managers and sets the part buttons.
  void Start() override;
  // Each time the menu opens the part buttons follow the weapon selected now.
  void OnEnable() override;

 private:
  Button* ButtonOf(Upgrade part) const;
};

}  // namespace ls
