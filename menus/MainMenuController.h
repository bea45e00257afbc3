// The home screen: play, settings, store, share, rate, more games, daily reward, a video and exit.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;
class ScreenManager;
class SoundManager;

class MainMenuController : public Component {
 public:
  static inline Handle<MainMenuController> Instance;
  // Event names of the store buttons (the main menu's and the top bar's).
  static constexpr const char* kStoreEvent = "Store_Button_MenuScreen";
  static constexpr const char* kShareTitle = "Hey, look what a fantastic game I found! Check it out";

  std::string winExit = "ExitPopup";
  std::string SettingsPopup = "SettingsPopup";
  std::string StorePopup = "StorePopup";
  Handle<GameObject> winDailyReward;
  std::string NextSceneToLoad = "WeaponScreen";
  Handle<GameObject> mainScripts;
  Handle<ScreenManager> ScreenMngr;
  Handle<SoundManager> SoundMngr;

  void WeaponScreenBtnClicked();
  void OpenSettingsPopup();
  void OpenStorePopup();
  void DailyRewardButtonClick();
  void Share();
  void RateUsClick();
  void MoreGame();
  void WatchVideoClicked();
  void Exit();
  void RemoveCoinTest();

  // When created: records itself, finds the managers, sets the screen, starts the theme.
  void Awake() override;
  // First frame: the time scale back to 1.
  void Start() override;

 private:
  void FindManagers();
  void Click();
};

}  // namespace ls
