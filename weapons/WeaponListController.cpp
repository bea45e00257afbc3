// Weapon list behaviour.
#include "weapons/WeaponListController.h"

#include "platform/engine/Runtime.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiFactory.h"
#include "state/GlobalValue.h"
#include "weapons/WeaponsManager.h"
#include "weapons/WeaponsScreenController.h"

namespace ls {

int WeaponListController::Coins() { return GlobalValue::TotalGold(); }
void WeaponListController::SetCoins(int value) { GlobalValue::SetTotalGold(value); }
int WeaponListController::Diamonds() { return Prefs::GetInt("UserDiamond", 0); }
void WeaponListController::SetDiamonds(int value) { Prefs::SetInt("UserDiamond", value); }

void WeaponListController::LogEvent(const std::string& name) { Log::Info("event " + name); }

void WeaponListController::Awake() {
  Time::SetTimeScale(1);
  if (GameObject* main = GameObject::FindWithTag("MainScripts"))
    WeaponsMngr = main->GetComponent<WeaponsManager>();
  GameObject* container = WeaponButtons.get();
  WeaponsManager* m = WeaponsMngr.get();
  if (!container || !m) return;
  float y = 28;
  for (const Weapon& w : m->AllWeapons) {
    std::string name = w.Name;
    Button* b = UiFactory::MakeButton(name, container->transform(), name, {0.5f, 0}, {0, y}, {270, 52});
    Handle<WeaponListController> self = this;
    b->onClick.Subscribe(b, [self, name] {
      if (WeaponListController* l = self.get()) l->WeaponSelected(name);
    });
    y += 60;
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
  GlobalValue::SetPlayerIndex(w.ID);
  Prefs::SetInt("gun" + std::to_string(GlobalValue::PlayerIndex()), 1);
}

void WeaponListController::WeaponSelected(const std::string& name) {
  LogEvent("Selected_" + name + "_Weapon_Button_WeaponScreen");
  WeaponsManager* m = WeaponsMngr.get();
  Weapon* w = m ? m->GetWeaponWithName(name) : nullptr;
  selected = w ? name : std::string();
  if (!w) {
    ShowBuy(false);
    ShowSelect(false);
    return;
  }
  if (WeaponsScreenController* screen = WeaponScrnCtrl.get()) screen->UpdateWeaponObj(name);
  if (w->Purchased) {
    ShowBuy(false);
    ShowSelect(!m->SelectedWeapon || m->SelectedWeapon->Name != name);
    MarkOwned(*w);
  } else {
    if (Text* t = txtBtnCash.get()) t->text = std::to_string(w->PriceCash);
    if (Text* t = txtBtnDiamond.get()) t->text = std::to_string(w->PriceDiamond);
    ShowBuy(true);
    ShowSelect(false);
  }
}

void WeaponListController::Buy(int balance, int price, void (*pay)(int)) {
  Weapon* w = Selected();
  // Nothing browsed, or already owned (the buttons are hidden then): nothing to sell.
  if (!w || w->Purchased) return;
  if (balance < price) {
    Instantiate(StorePopup);
    return;
  }
  pay(balance - price);
  WeaponsMngr->WeaponPurchased(w->Name);
  ShowBuy(false);
  ShowSelect(true);
  MarkOwned(*w);
}

void WeaponListController::BuySelectedWeaponWithCash() {
  LogEvent("Buy_Selected_Weapon_With_Cash_Button_WeaponScreen");
  Weapon* w = Selected();
  Buy(Coins(), w ? w->PriceCash : 0, &SetCoins);
}

void WeaponListController::BuyWithDiamonds() {
  LogEvent("Buy_Selected_Weapon_With_Diamond_Button_WeaponScreen");
  Weapon* w = Selected();
  Buy(Diamonds(), w ? w->PriceDiamond : 0, &SetDiamonds);
}

void WeaponListController::ChangeWeapon() {
  LogEvent("Change_Weapon_Button_WeaponScreen");
  if (WeaponsManager* m = WeaponsMngr.get()) m->SelectWeapon(selected);
  ShowSelect(false);
}

}  // namespace ls
