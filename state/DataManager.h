// A display-only coin counter for buttons set up in a scene; not the coin balance.
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/Widgets.h"

namespace ls {

class DataManager : public Singleton<DataManager> {
 public:
  Handle<Text> txtCoins;
  int coinsAmount = 0;
  void AddCoins(int amount);
};

}  // namespace ls
