// Balances through the managers object's owners.
#include "state/ShopWallet.h"

#include "platform/engine/Runtime.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"

namespace ls {
namespace {
// Reads and spends gold and diamonds through their managers on the object tagged "MainScripts",
// which is looked up again on each call. If that object or the manager is absent, the balance
// reads as 0 and a payment is refused. Pay checks the balance before setting the reduced one, so a
// refusal changes nothing.
GameObject* Managers() { return GameObject::FindWithTag("MainScripts"); }
}  // namespace

int32_t ShopWallet::Balance(CoinType currency) {
  GameObject* m = Managers();
  if (!m) return 0;
  if (currency == CoinType::Gold) {
    auto* coins = m->GetComponent<CoinManager>();
    return coins ? coins->Coin() : 0;
  }
  auto* diamonds = m->GetComponent<DiamondManager>();
  return diamonds ? diamonds->Diamond() : 0;
}

bool ShopWallet::Pay(CoinType currency, int32_t price) {
  // A negative price would pass the balance check and add money: -50 against 100 would leave 150.
  if (price < 0) return false;
  GameObject* m = Managers();
  if (!m) return false;
  if (currency == CoinType::Gold) {
    auto* coins = m->GetComponent<CoinManager>();
    // With 100 coins, a price of 100 is paid and leaves 0, while 101 is refused.
    if (!coins || coins->Coin() < price) return false;
    coins->SetCoin(coins->Coin() - price);
    return true;
  }
  auto* diamonds = m->GetComponent<DiamondManager>();
  if (!diamonds || diamonds->Diamond() < price) return false;
  diamonds->SetDiamond(diamonds->Diamond() - price);
  return true;
}

void ShopWallet::OpenPopup(const std::string& templateName) {
  if (!Templates::Has(templateName)) {
    Log::Warning("popup \"" + templateName + "\" is not a template of the game");
    return;
  }
  Instantiate(templateName);
}

}  // namespace ls
