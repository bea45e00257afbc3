// Main menu.
#include "menus/MainMenuController.h"

#include "menus/TopBarController.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/LinkOpener.h"
#include "platform/sdk/ShareSheet.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "services/ServiceSettings.h"
#include "state/EnergyManager.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"

namespace ls {

// Runs the home screen: each button handler plays the click sound, and most log an analytics event
// before opening a popup, a scene, a link or a video. Awake publishes the instance and caches the
// sound and screen managers; Start looks for them again if the managers object did not exist yet.
// Handlers test the cached handles before use, so a missing manager skips its step while the rest
// of the action goes on.
void MainMenuController::Awake() {
  Instance = this;
  FindManagers();
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::MainMenu;
  if (SoundManager* s = SoundMngr.get())
    if (AudioSource* theme = s->Theme.get()) theme->Play();
}

// Can be called again: with no tagged object the two manager handles stay as they were, and
// mainScripts is empty, which is what Start tests.
void MainMenuController::FindManagers() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    SoundMngr = m->GetComponent<SoundManager>();
    ScreenMngr = m->GetComponent<ScreenManager>();
  }
}

void MainMenuController::Start() {
  // PanelManager::Home loads its scene without restoring the time scale a pause panel lowered, so
  // the menu sets it back.
  Time::SetTimeScale(1);
  // Started straight into the menu (--scene): the managers object came after this was created.
  if (!mainScripts) {
    FindManagers();
    if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::MainMenu;
  }
}

void MainMenuController::Click() {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSound();
}

void MainMenuController::WeaponScreenBtnClicked() {
  // The top bar may not exist, so it is asked for only after HasInstance says so.
  if (TopBarController::HasInstance()) TopBarController::Instance()->ExitTextHandler(false);
  Click();
  FirebaseManager::Instance()->LogEvent("Play_Button_MenuScreen");
  SceneManager::LoadSceneAsync(NextSceneToLoad);
}

void MainMenuController::OpenSettingsPopup() {
  FirebaseManager::Instance()->LogEvent("Settings_Button_MenuScreen");
  Click();
  Instantiate(SettingsPopup);
}

void MainMenuController::OpenStorePopup() {
  Click();
  FirebaseManager::Instance()->LogEvent(kStoreEvent);
  // The active screen is changed before the popup is created, so code run by its creation already
  // sees TopStore.
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::TopStore;
  Instantiate(StorePopup);
}

void MainMenuController::DailyRewardButtonClick() {
  Click();
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::DailyReward;
  if (TopBarController::HasInstance()) TopBarController::Instance()->ExitTextHandler(false);
}

void MainMenuController::Share() {
  Click();
  FirebaseManager::Instance()->LogEvent("Share_Button_MenuScreen");
  ShareSheet::Share(kShareTitle, ServiceSettings::Current().ShareLink());
}

void MainMenuController::RateUsClick() {
  Click();
  FirebaseManager::Instance()->LogEvent("RateUs_Button_MenuScreen");
  LinkOpener::Open(ServiceSettings::Current().RateLink());
}

void MainMenuController::MoreGame() {
  Click();
  FirebaseManager::Instance()->LogEvent("More_Button_MenuScreen");
  LinkOpener::Open(ServiceSettings::Current().developerPage);
}

void MainMenuController::WatchVideoClicked() {
  Click();
  FirebaseManager::Instance()->LogEvent("Watch_Video_Button_MenuScreen");
  // Asks for a video that pays 100 as a Cash reward; nothing is credited here.
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Cash, 100);
}

void MainMenuController::Exit() {
  Click();
  FirebaseManager::Instance()->LogEvent("Exit_Button_MenuScreen");
  Instantiate(winExit);
}

void MainMenuController::RemoveCoinTest() {
  // Takes one point of energy; the managers object is looked up afresh rather than through the
  // cached handle.
  if (GameObject* m = GameObject::FindWithTag("MainScripts"))
    if (auto* e = m->GetComponent<EnergyManager>()) e->AddEnergy(-1);
}

}  // namespace ls
