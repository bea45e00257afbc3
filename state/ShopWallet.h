// The balances as the weapon shops see them: each price is checked against its own balance and paid
// through that balance's owner, so every balance label follows.
#pragma once

#include <cstdint>
#include <string>

#include "state/Enums.h"

namespace ls {

class ShopWallet {
 public:
  static int32_t Balance(CoinType currency);
  // Pays `price` when the balance covers it (a balance equal to the price is enough); false and
  // nothing paid otherwise. A negative price is never paid.
  static bool Pay(CoinType currency, int32_t price);
  // A popup template (the store popup when a balance is short, the settings popup); a name that is
  // not a template is logged.
  static void OpenPopup(const std::string& templateName);
};

}  // namespace ls
