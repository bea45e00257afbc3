// Display-only coin counter.
#include "state/DataManager.h"

#include <string>

namespace ls {

void DataManager::AddCoins(int amount) {
  coinsAmount += amount;
  if (Text* t = txtCoins.get()) t->text = std::to_string(coinsAmount);
}

}  // namespace ls
