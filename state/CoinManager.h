// Owner of the coin balance: keeps it, stores every change and announces it.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ls {

using CoinDelegate = Event<int>;

class CoinManager : public Component {
 public:
  // Handlers get the new balance after every assignment, in registration order.
  CoinDelegate CoinChanged;

  int Coin() const { return _coin; }
  // Stores any value, negative ones included; affordability is the caller's test.
  void SetCoin(int value);
  // Adds without wrapping past the 32-bit limits.
  void AddCoin(int64_t amount);
  void OnCoinChanged();

  // When the managers object is created: loads the stored balance, raising nothing.
  void Awake() override;

 private:
  int _coin = 0;
};

}  // namespace ls
