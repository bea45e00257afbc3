// The store popup: videos for coins, diamonds or energy, with the balances on show.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class CoinManager;
class DiamondManager;
class EnergyManager;
class GameObject;
class Slider;
class Text;

class StorePopupController : public Component {
 public:
  Handle<GameObject> winFree;
  Handle<Text> CoinText;
  Handle<Text> DiamondText;
  Handle<Slider> Energy;
  Handle<GameObject> mainScripts;
  Handle<CoinManager> CoinMngr;
  Handle<DiamondManager> DiamondMngr;
  Handle<EnergyManager> EnergyMngr;

  void WatchAdForCash(int val);
  void WatchAdForDiamond(int val);
  void WatchAdForEnergy(int val);
  void CoinChanged(int coin);
  void DiamondChanged(int diamond);
  void EnergyChanged(int energy);
  void DisposePopup();

  // When created: shows the free-rewards window.
  void Awake() override;
  // First frame: finds the balances, follows them and shows them.
  void Start() override;
  // Every frame: the balances again.
  void Update() override;
};

}  // namespace ls
