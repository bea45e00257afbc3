// The strip over the screens: balances, the energy gauge and countdown, store, energy, daily reward
// and video buttons, and a back button that acts by the current screen value. Screens make theirs
// from the "TopBar" template (TopBarController::Create).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Singleton.h"
#include "state/Enums.h"

namespace ls {

class CoinManager;
class DiamondManager;
class EnergyManager;
class ScreenManager;
class SoundManager;
class Slider;
class Text;

class TopBarController : public Singleton<TopBarController> {
 public:
  static constexpr const char* kTemplate = "TopBar";
  static constexpr const char* kStoreEvent = "Store_Button_TopMenuBar";

  Handle<Text> txtExitButton;
  Handle<Text> CoinText;
  Handle<Text> DiamondText;
  Handle<Slider> Energy;
  Handle<Text> EnergyText;  // "k/5" over the gauge
  std::string EnergyPopup = "EnergyPopup";
  std::string StorePopup = "StorePopup";
  std::string dailyRewardPopup = "TimedRewardPopup";
  Handle<CoinManager> CoinMngr;
  Handle<DiamondManager> DiamondMngr;
  Handle<EnergyManager> EnergyMngr;
  Handle<GameObject> mainScripts;
  Handle<ScreenManager> ScreenMngr;
  Handle<SoundManager> SoundMngr;

  // The caption the bar starts with: "Exit" on the main menu, "Back" on the screens beyond it.
  bool startWithExit = true;

  // Builds this screen's top bar from the template; `onMainMenu` picks its first caption.
  static GameObject* Create(bool onMainMenu = false);

  // What back means on a screen whose controller lives elsewhere (the mission screen's modes, a
  // mission's pause); the action ends with its owner.
  static void SetBackAction(Screen screen, const Object* owner, std::function<void()> action);

  void ExitTextHandler(bool val);
  void OpenEnergyBuyPopup();
  void OpenStorePopup();
  void OpenDailyReward();
  void WatchVideoClicked();
  void BackBtn();
  void CoinChanged(int coin);
  void DiamondChanged(int diamond);
  void EnergyChanged(int energy);

  // When created: a second top bar removes itself.
  void Awake() override;
  // First frame: finds the managers, follows the three balances, shows them, sets the caption.
  void Start() override;
  // Every frame: the balances and the gauge again.
  void Update() override;

 private:
  void Click();
};

}  // namespace ls
