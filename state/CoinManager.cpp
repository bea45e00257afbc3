// Coin balance owner.
#include "state/CoinManager.h"

#include "state/GlobalValue.h"
#include "state/Saturate.h"

namespace ls {

// Loads the coin balance; later changes pass through SetCoin, which updates memory and storage
// before the event, so handlers see the new balance in both.
void CoinManager::Awake() { _coin = GlobalValue::TotalGold(); }

void CoinManager::SetCoin(int value) {
  _coin = value;
  GlobalValue::SetTotalGold(value);
  OnCoinChanged();
}

void CoinManager::AddCoin(int64_t amount) { SetCoin(Saturate::Add(_coin, amount)); }

void CoinManager::OnCoinChanged() {
  if (CoinChanged.Count() > 0) CoinChanged.Invoke(_coin);
}

}  // namespace ls
