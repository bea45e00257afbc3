// Upgrade menu behaviour.
#include "weapons/UpgradeMenuControler.h"

#include "platform/engine/Runtime.h"
#include "platform/store/StoreTransaction.h"
#include "state/CoinManager.h"
#include "weapons/WeaponStatHudController.h"
#include "weapons/WeaponsManager.h"
#include "weapons/WeaponsScreenController.h"

namespace ls {

// Offers the next upgrade step of the selected weapon and sells it for coins. Start finds the
// managers, the part buttons are enabled by whether a next step exists, ShowUpgradeInfo stores the
// chosen step as the offer, and BuyUpgrade checks that offer again before paying. The offer is a
// copy tied to a weapon name, so changing the selection makes it stale without any notification.
void UpgradeMenuControler::Start() {
  if (GameObject* main = GameObject::FindWithTag("MainScripts")) {
    WeaponMngr = main->GetComponent<WeaponsManager>();
    CoinMngr = main->GetComponent<CoinManager>();
  }
  CheckAvailableUpdates();
}

void UpgradeMenuControler::OnEnable() {
  // Before Start has found the manager there is nothing to check, and Start does the first check
  // itself.
  if (WeaponMngr) CheckAvailableUpdates();
}

Button* UpgradeMenuControler::ButtonOf(Upgrade part) const {
  switch (part) {
    case Upgrade::Muzzle: return MuzzleBtn.get();
    case Upgrade::Ammo: return AmmoBtn.get();
    case Upgrade::Grip: return GripBtn.get();
    case Upgrade::Scope: return ScopeBtn.get();
    case Upgrade::Body: return BodyBtn.get();
    case Upgrade::Clip: return ClipBtn.get();
  }
  return nullptr;
}

void UpgradeMenuControler::CheckAvailableUpdates() {
  WeaponsManager* m = WeaponMngr.get();
  const Weapon* w = m ? m->SelectedWeapon : nullptr;
  // With no manager or no selected weapon, every part button is disabled.
  for (Upgrade part :
       {Upgrade::Muzzle, Upgrade::Ammo, Upgrade::Grip, Upgrade::Scope, Upgrade::Body, Upgrade::Clip})
    if (Button* b = ButtonOf(part)) b->interactable = w && w->NextStep(part);
}

void UpgradeMenuControler::ShowUpgradeInfo(int type) {
  WeaponsManager* m = WeaponMngr.get();
  const Weapon* w = m ? m->SelectedWeapon : nullptr;
  // The range is checked before the cast, so no number outside the six parts becomes an Upgrade.
  if (type < 0 || type > 5) return;
  const Upgrade part = static_cast<Upgrade>(type);
  const WeaponUpgrade* step = w ? w->NextStep(part) : nullptr;
  if (!step) {
    // The selection changed since the buttons were set and this part has nothing more: offer nothing.
    SelectedUpgrade.reset();
    if (Button* b = BuyBtn.get()) b->gameObject()->SetActive(false);
    return;
  }
  SelectedUpgrade = *step;
  // The name is kept with the step because another weapon can have a step of the same part and
  // level.
  SelectedUpgradeWeapon = w->Name;
  if (WeaponStatHudController* board = StatController.get()) board->ShowUpgradeInfo(*step);
  if (Button* b = BuyBtn.get()) {
    if (Transform* t = b->transform()->Find("Text"))
      if (Text* label = t->gameObject()->GetComponent<Text>()) label->text = std::to_string(step->Price);
    b->gameObject()->SetActive(true);
  }
  if (WeaponsScreenController* screen = WeaponScreenController.get()) screen->SetCameraTarget(part);
}

void UpgradeMenuControler::BuyUpgrade() {
  WeaponsManager* m = WeaponMngr.get();
  Weapon* w = m ? m->SelectedWeapon : nullptr;
  // Only the offered step of the weapon selected now, and only while it is that part's next step, so a
  // repeated press cannot pay twice.
  CoinManager* coinMngr = CoinMngr.get();
  // With the part at level 2, only an offer of level 3 passes.
  if (!SelectedUpgrade || !w || !coinMngr || w->Name != SelectedUpgradeWeapon ||
      w->LevelOf(SelectedUpgrade->Type) + 1 != SelectedUpgrade->Level)
    return;
  const int coins = coinMngr->Coin();
  // Too few coins opens the store popup and keeps the offer, so the purchase can be tried again.
  if (coins < SelectedUpgrade->Price) {
    Instantiate(StorePopup);
    return;
  }
  {
    // The inner scope holds the coin deduction and the upgrade, and ends the transaction before
    // the screen is refreshed.
    StoreTransaction operation;
    coinMngr->SetCoin(coins - SelectedUpgrade->Price);
    m->UpgradePurchased(*SelectedUpgrade);
  }
  if (WeaponStatHudController* board = StatController.get()) board->ResetWeaponData();
  CheckAvailableUpdates();
  // The stored offer is not cleared here; hiding the button makes the player choose a part again.
  if (Button* b = BuyBtn.get()) b->gameObject()->SetActive(false);
}

}  // namespace ls
