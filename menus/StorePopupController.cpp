// Store popup.
#include "menus/StorePopupController.h"

#include "platform/engine/Runtime.h"
#include "platform/ui/Widgets.h"
#include "services/AdmobManager.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"

namespace ls {

void StorePopupController::Awake() {
  if (GameObject* w = winFree.get()) w->SetActive(true);
}

void StorePopupController::Start() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    CoinMngr = m->GetComponent<CoinManager>();
    DiamondMngr = m->GetComponent<DiamondManager>();
    EnergyMngr = m->GetComponent<EnergyManager>();
  }
  // Owned by this popup: they end when it closes.
  if (CoinManager* c = CoinMngr.get()) c->CoinChanged.Subscribe(this, [this](int v) { CoinChanged(v); });
  if (DiamondManager* d = DiamondMngr.get())
    d->DiamondChanged.Subscribe(this, [this](int v) { DiamondChanged(v); });
  if (EnergyManager* e = EnergyMngr.get())
    e->EnergyChanged.Subscribe(this, [this](int v) { EnergyChanged(v); });
  Refresh();
}

void StorePopupController::Update() { Refresh(); }

void StorePopupController::Refresh() {
  if (EnergyManager* e = EnergyMngr.get()) EnergyChanged(e->Energy());
  if (DiamondManager* d = DiamondMngr.get()) DiamondChanged(d->Diamond());
  if (CoinManager* c = CoinMngr.get()) CoinChanged(c->Coin());
}

void StorePopupController::WatchAdForCash(int val) {
  AdmobManager::isCash = true;
  AdmobManager::Instance()->RewardAmount(val);
  AdmobManager::Instance()->ShowRewardedVideo();
}

void StorePopupController::WatchAdForDiamond(int val) {
  AdmobManager::isDiamond = true;
  AdmobManager::Instance()->RewardAmount(val);
  AdmobManager::Instance()->ShowRewardedVideo();
}

void StorePopupController::WatchAdForEnergy(int val) {
  AdmobManager::isEnergy = true;
  AdmobManager::Instance()->RewardAmount(val);
  AdmobManager::Instance()->ShowRewardedVideo();
}

void StorePopupController::CoinChanged(int coin) {
  if (Text* t = CoinText.get()) t->text = std::to_string(coin);
}
void StorePopupController::DiamondChanged(int diamond) {
  if (Text* t = DiamondText.get()) t->text = std::to_string(diamond);
}
void StorePopupController::EnergyChanged(int energy) {
  if (Slider* s = Energy.get()) s->SetValueWithoutNotify(static_cast<float>(energy));
}

void StorePopupController::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
