// Balances through the managers object's owners.
#include "weapons/ShopWallet.h"

#include "platform/engine/Runtime.h"
#include "platform/store/Prefs.h"
#include "state/GlobalValue.h"

namespace ls {
namespace {
// Gold goes through GlobalValue and every other currency through this stored key, with paying
// built on the same balance lookup.
const std::string kDiamondKey = "UserDiamond";
}  // namespace

int32_t ShopWallet::Balance(CoinType currency) {
  return currency == CoinType::Gold ? GlobalValue::TotalGold() : Prefs::GetInt(kDiamondKey, 0);
}

bool ShopWallet::Pay(CoinType currency, int32_t price) {
  // A negative price would raise the balance when subtracted.
  if (price < 0) return false;
  int32_t balance = Balance(currency);
  // From here 0 <= price <= balance, so the subtraction can neither overflow nor go below zero.
  if (balance < price) return false;
  if (currency == CoinType::Gold)
    GlobalValue::SetTotalGold(balance - price);
  else
    Prefs::SetInt(kDiamondKey, balance - price);
  return true;
}

void ShopWallet::OpenPopup(const std::string& templateName) {
  // An unknown name is logged and nothing is instantiated.
  if (!Templates::Has(templateName)) {
    Log::Warning("popup \"" + templateName + "\" is not a template of the game");
    return;
  }
  Instantiate(templateName);
}

}  // namespace ls
