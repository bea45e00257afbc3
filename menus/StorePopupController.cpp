// Store popup.
#include "menus/StorePopupController.h"

#include "menus/BalanceReadout.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Widgets.h"
#include "services/AdmobManager.h"

namespace ls {

// Requests reward videos and shows the player's three balances. Start finds the object tagged
// MainScripts and passes it to BalanceReadout together with this popup, and Update refreshes the
// readout each frame. The video handlers only send a request with a kind and an amount; they
// change no balance or text themselves.
void StorePopupController::Awake() {
  if (GameObject* w = winFree.get()) w->SetActive(true);
}

void StorePopupController::Start() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  // Must follow the tag lookup, because Follow is given the object found there.
  BalanceReadout::Follow(this, mainScripts.get());
  BalanceReadout::Refresh(this);
}

void StorePopupController::Update() { BalanceReadout::Refresh(this); }

void StorePopupController::WatchAdForCash(int val) {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Cash, val);
}

void StorePopupController::WatchAdForDiamond(int val) {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Diamond, val);
}

void StorePopupController::WatchAdForEnergy(int val) {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Energy, val);
}

void StorePopupController::CoinChanged(int coin) {
  if (Text* t = CoinText.get()) t->text = std::to_string(coin);
}
void StorePopupController::DiamondChanged(int diamond) {
  if (Text* t = DiamondText.get()) t->text = std::to_string(diamond);
}
void StorePopupController::EnergyChanged(int energy) {
  // Set without notifying, so drawing the balance does not reach the slider's listeners as if the
  // player had moved it.
  if (Slider* s = Energy.get()) s->SetValueWithoutNotify(static_cast<float>(energy));
}

void StorePopupController::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
