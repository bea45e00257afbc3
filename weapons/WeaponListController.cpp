// Weapon list behaviour.
#include "weapons/WeaponListController.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/UiStyle.h"
#include "services/FirebaseManager.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/GlobalValue.h"
#include "weapons/WeaponsManager.h"
#include "weapons/WeaponsScreenController.h"

namespace ls {

namespace {
// Fills a row with one button per catalogue weapon and lets the player browse, buy and equip from
// it. Awake has to run first, since it finds the managers the other methods work through. A click
// on a weapon button ends in WeaponSelected, which keeps the name in `selected` and decides
// whether buying or equipping is on offer. Buy and ChangeWeapon then act on that kept name, and
// Buy hands the weapon over after taking its price from the coin or diamond balance.
void LogEvent(const std::string& name) { FirebaseManager::Instance()->LogEvent(name); }
}  // namespace

void WeaponListController::Awake() {
  Time::SetTimeScale(1);
  if (GameObject* main = GameObject::FindWithTag("MainScripts")) {
    WeaponsMngr = main->GetComponent<WeaponsManager>();
    CoinMngr = main->GetComponent<CoinManager>();
    DiamondMngr = main->GetComponent<DiamondManager>();
  }
  GameObject* container = WeaponButtons.get();
  WeaponsManager* m = WeaponsMngr.get();
  if (!container || !m) return;
  // One row across the container, in the catalogue's order.
  const float width = container->GetComponent<RectTransform>()->sizeDelta.x;
  const size_t n = m->AllWeapons.size();
  // A slot is at most 180 wide and shrinks when the row would overflow; an empty catalogue gives 0
  // instead of a division by zero.
  const float slot = n ? std::min(180.0f, width / static_cast<float>(n)) : 0;
  // Centre of the first button, with the row centred on 0: four weapons in a width of 800 get
  // slots of 180 and centres at -270, -90, 90 and 270.
  float x = -slot * static_cast<float>(n) * 0.5f + slot * 0.5f;
  for (const Weapon& w : m->AllWeapons) {
    std::string name = w.Name;
    Button* b =
        UiStyle::MakeButton(name, container->transform(), name, {0.5f, 0.5f}, {x, 0}, {slot - 10, 64});
    if (Transform* t = b->transform()->Find("Text")) t->gameObject()->GetComponent<Text>()->fontSize = 18;
    // The click goes through a handle, so it does nothing once this component is gone.
    Handle<WeaponListController> self = this;
    b->onClick.Subscribe(b, [self, name] {
      if (WeaponListController* l = self.get()) l->WeaponSelected(name);
    });
    x += slot;
  }
}

Weapon* WeaponListController::Selected() const {
  WeaponsManager* m = WeaponsMngr.get();
  return m && !selected.empty() ? m->GetWeaponWithName(selected) : nullptr;
}

void WeaponListController::ShowBuy(bool show) {
  if (GameObject* g = btnBuy.get()) g->SetActive(show);
}

void WeaponListController::ShowSelect(bool show) {
  if (Button* b = SelectBtn.get()) b->gameObject()->SetActive(show);
}

void WeaponListController::MarkOwned(const Weapon& w) {
  // The key below is built from the index stored here, so this line comes first.
  GlobalValue::SetPlayerIndex(w.ID);
  Prefs::SetInt("gun" + std::to_string(GlobalValue::PlayerIndex()), 1);
}

void WeaponListController::WeaponSelected(const std::string& name) {
  LogEvent("Selected_" + name + "_Weapon_Button_WeaponScreen");
  WeaponsManager* m = WeaponsMngr.get();
  Weapon* w = m ? m->GetWeaponWithName(name) : nullptr;
  // An unknown name clears the choice, so a later Buy finds nothing to sell.
  selected = w ? name : std::string();
  if (!w) {
    ShowBuy(false);
    ShowSelect(false);
    return;
  }
  if (WeaponsScreenController* screen = WeaponScrnCtrl.get()) screen->UpdateWeaponObj(name);
  if (w->Purchased) {
    ShowBuy(false);
    // The equip button stays hidden for the weapon already equipped.
    ShowSelect(!m->SelectedWeapon || m->SelectedWeapon->Name != name);
    MarkOwned(*w);
  } else {
    if (Text* t = txtBtnCash.get()) t->text = std::to_string(w->PriceCash);
    if (Text* t = txtBtnDiamond.get()) t->text = std::to_string(w->PriceDiamond);
    ShowBuy(true);
    ShowSelect(false);
  }
}

void WeaponListController::Buy(bool withDiamonds) {
  Weapon* w = Selected();
  CoinManager* coins = CoinMngr.get();
  DiamondManager* diamonds = DiamondMngr.get();
  // Nothing browsed, or owned already (its buy buttons are hidden then): nothing to sell.
  if (!w || w->Purchased || !coins || !diamonds) return;
  const int balance = withDiamonds ? diamonds->Diamond() : coins->Coin();
  const int price = withDiamonds ? w->PriceDiamond : w->PriceCash;
  // A balance equal to the price is enough and leaves 0.
  if (balance < price) {
    Instantiate(StorePopup);
    return;
  }
  // Lives until the method returns, so payment, handover and the owned mark all fall within it.
  StoreTransaction operation;
  if (withDiamonds)
    diamonds->SetDiamond(balance - price);
  else
    coins->SetCoin(balance - price);
  // The manager needs no check here: Selected() gave a weapon, which it can do only through the
  // manager.
  WeaponsMngr->WeaponPurchased(w->Name);
  ShowBuy(false);
  ShowSelect(true);
  MarkOwned(*w);
}

void WeaponListController::BuySelectedWeaponWithCash() {
  LogEvent("Buy_Selected_Weapon_With_Cash_Button_WeaponScreen");
  Buy(false);
}

void WeaponListController::BuyWithDiamonds() {
  LogEvent("Buy_Selected_Weapon_With_Diamond_Button_WeaponScreen");
  Buy(true);
}

void WeaponListController::ChangeWeapon() {
  LogEvent("Change_Weapon_Button_WeaponScreen");
  if (WeaponsManager* m = WeaponsMngr.get()) m->SelectWeapon(selected);
  ShowSelect(false);
}

}  // namespace ls
