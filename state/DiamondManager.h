// Owner of the diamond balance: keeps it, stores every change and announces it.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ls {

using DiamondDelegate = Event<int>;

class DiamondManager : public Component {
 public:
  static inline const char* const kKey = "UserDiamond";
  DiamondDelegate DiamondChanged;

  int Diamond() const { return _diamond; }
  // Stores any value, negative ones included; affordability is the caller's test.
  void SetDiamond(int value);
  // Adds without wrapping past the 32-bit limits.
  void AddDiamond(int64_t amount);
  void OnDiamondChanged();

  // When the managers object is created: loads the stored balance, raising nothing.
  void Awake() override;

 private:
  int _diamond = 0;
};

}  // namespace ls
