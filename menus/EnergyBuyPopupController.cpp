// Energy popup.
#include "menus/EnergyBuyPopupController.h"

#include "platform/engine/Runtime.h"
#include "platform/store/StoreTransaction.h"
#include "services/AdmobManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"

namespace ls {

// Sells a full energy refill for diamonds or requests a video worth one point. Awake caches both
// balance managers, and a purchase does nothing unless both were found.
void EnergyBuyPopupController::Awake() {
  if (GameObject* m = GameObject::FindWithTag("MainScripts")) {
    EnergyMngr = m->GetComponent<EnergyManager>();
    DiamondMngr = m->GetComponent<DiamondManager>();
  }
}

void EnergyBuyPopupController::WatchVideoClicked() {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Energy, 1);
}

void EnergyBuyPopupController::BuyEnergyClicked() {
  DiamondManager* d = DiamondMngr.get();
  EnergyManager* e = EnergyMngr.get();
  if (!d || !e) return;
  // The price is tested before the energy, so a player short of diamonds is sent to the store even
  // with full energy.
  if (d->Diamond() < kRefillPrice) {
    Instantiate(StorePopup);
    DisposePopup();
    return;
  }
  if (e->Energy() >= e->MaxEnergy) return;
  StoreTransaction operation;
  d->SetDiamond(d->Diamond() - kRefillPrice);
  e->SetEnergy(e->MaxEnergy);
  DisposePopup();
}

void EnergyBuyPopupController::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
