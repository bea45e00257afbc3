// The energy popup: a full refill for diamonds, or one point for a video.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class DiamondManager;
class EnergyManager;

class EnergyBuyPopupController : public Component {
 public:
  static constexpr int kRefillPrice = 15;

  Handle<EnergyManager> EnergyMngr;
  Handle<DiamondManager> DiamondMngr;
  std::string StorePopup = "StorePopup";

  void WatchVideoClicked();
  void BuyEnergyClicked();
  void DisposePopup();

  // When created: finds the two balances.
  void Awake() override;
};

}  // namespace ls
