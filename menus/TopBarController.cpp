// Top bar.
#include "menus/TopBarController.h"

#include <memory>

#include "menus/BalanceReadout.h"
#include "menus/MainMenuController.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Widgets.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "state/EnergyManager.h"
#include "state/GlobalValue.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"
#include "weapons/WeaponHandler.h"
#include "weapons/WeaponStatHudController.h"
#include "weapons/WeaponsScreenController.h"

namespace ls {
namespace {

// Shows the balances and handles the bar's buttons, above all back, which acts by ScreenManager's
// ActiveScreen. Start fetches the managers from the MainScripts object; without a ScreenManager,
// back does nothing. What back does in a mission or a mission mode is not known here: other code
// registers it with SetBackAction, in a map that all bars share, next to a weak link to the
// owner's life token. BackBtn then runs the action only while that owner is alive.
struct BackAction {
  std::weak_ptr<LifeToken> owner;
  std::function<void()> action;
};

// Built on first use, so it exists whenever a caller or the reset below reaches it, whatever the
// order of static initialisation.
std::map<Screen, BackAction>& BackActions() {
  static std::map<Screen, BackAction> actions;
  return actions;
}
const ProcessState::Part kResetBackActions{[] { BackActions().clear(); }};

// Returns false when the screen has no action or its owner is gone; a dead owner's entry is
// dropped on the way.
bool RunBackAction(Screen screen) {
  auto it = BackActions().find(screen);
  if (it == BackActions().end()) return false;
  auto life = it->second.owner.lock();
  // Two ways to be dead: the token itself is freed, or someone still holds it but it is marked as
  // not alive.
  if (!life || !life->alive) {
    BackActions().erase(it);
    return false;
  }
  auto action = it->second.action;  // the action may replace itself
  action();
  return true;
}

}  // namespace

GameObject* TopBarController::Create(bool onMainMenu) {
  GameObject* bar = Instantiate(kTemplate);
  // Set before the bar's first frame, when Start reads it to choose the caption.
  if (bar)
    if (auto* top = bar->GetComponent<TopBarController>()) top->startWithExit = onMainMenu;
  return bar;
}

void TopBarController::SetBackAction(Screen screen, const Object* owner, std::function<void()> action) {
  // A null owner or an empty function withdraws the screen's action, whoever registered it.
  if (!owner || !action) {
    BackActions().erase(screen);
    return;
  }
  // One action per screen: a later registration replaces the earlier one. The token is held
  // weakly, so registering does not keep it alive.
  BackActions()[screen] = {owner->life(), std::move(action)};
}

void TopBarController::Awake() { RegisterInstance(); }

void TopBarController::Start() {
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    ScreenMngr = m->GetComponent<ScreenManager>();
    SoundMngr = m->GetComponent<SoundManager>();
  }
  BalanceReadout::Follow(this, mainScripts.get());
  BalanceReadout::Refresh(this);
  ExitTextHandler(startWithExit);
}

void TopBarController::Update() { BalanceReadout::Refresh(this); }

void TopBarController::CoinChanged(int coin) {
  if (Text* t = CoinText.get()) t->text = std::to_string(coin);
}
void TopBarController::DiamondChanged(int diamond) {
  if (Text* t = DiamondText.get()) t->text = std::to_string(diamond);
}
void TopBarController::EnergyChanged(int energy) {
  Slider* s = Energy.get();
  if (s) s->SetValueWithoutNotify(static_cast<float>(energy));
  EnergyManager* e = EnergyMngr.get();
  // The maximum comes from the manager, else from the slider's range, else it is 5: an energy of 3
  // with neither present reads "3/5".
  int max = e ? e->MaxEnergy : s ? static_cast<int>(s->maxValue()) : 5;
  if (Text* t = EnergyText.get()) t->text = std::to_string(energy) + "/" + std::to_string(max);
}

void TopBarController::ExitTextHandler(bool val) {
  if (Text* t = txtExitButton.get()) t->text = val ? "Exit" : "Back";
}

void TopBarController::Click() {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSound();
}

void TopBarController::OpenEnergyBuyPopup() {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSimpleSound();
  FirebaseManager::Instance()->LogEvent("Energy_Button_TopMenuBar");
  EnergyManager* e = EnergyMngr.get();
  // Opens only when there is room for more energy: at 5 of 5 the press still sounds and is logged,
  // but no popup appears.
  if (e && e->Energy() < e->MaxEnergy) Instantiate(EnergyPopup);
}

void TopBarController::OpenStorePopup() {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSimpleSound();
  FirebaseManager::Instance()->LogEvent(kStoreEvent);
  Instantiate(StorePopup);
}

void TopBarController::OpenDailyReward() {
  Click();
  FirebaseManager::Instance()->LogEvent("TimeReward_Button_TopMenuBar");
  Instantiate(dailyRewardPopup);
}

void TopBarController::WatchVideoClicked() {
  Click();
  FirebaseManager::Instance()->LogEvent("Watch_Video_Button_MenuScreen");
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Diamond, 20);
}

void TopBarController::BackBtn() {
  Click();
  ScreenManager* screens = ScreenMngr.get();
  if (!screens) return;
  switch (screens->ActiveScreen) {
    case Screen::MainMenu:
      if (MainMenuController* m = MainMenuController::Instance.get()) m->Exit();
      break;
    case Screen::DailyReward:
      // The panel may be missing; the caption and the screen value still go back to the main menu.
      if (MainMenuController* m = MainMenuController::Instance.get())
        if (GameObject* panel = m->winDailyReward.get()) panel->SetActive(false);
      ExitTextHandler(true);
      screens->ActiveScreen = Screen::MainMenu;
      break;
    case Screen::Weapon:
      screens->ActiveScreen = Screen::MainMenu;
      ExitTextHandler(true);
      SceneManager::LoadScene("MainMenu");
      break;
    case Screen::WeaponUpgrade:
      // The upgrade view is a set of panels in the weapon scene, so going back loads nothing: it
      // swaps the panels, resets the shown stats and lets go of the camera target.
      screens->ActiveScreen = Screen::Weapon;
      if (WeaponsScreenController* w = WeaponsScreenController::Instance.get()) {
        if (GameObject* p = w->BottomMenuPanel.get()) p->SetActive(true);
        if (GameObject* p = w->UpgradeMenuPanel.get()) p->SetActive(false);
        if (WeaponStatHudController* s = w->StatController.get()) s->ResetWeaponData();
        if (Button* b = w->BuyUpgradeBtn.get()) b->gameObject()->SetActive(false);
        w->RemoveCameraTarget();
      }
      break;
    case Screen::WeaponBuy:
      screens->ActiveScreen = Screen::Weapon;
      // Either controller may be running the weapon screen, and WeaponHandler is tried first. Its
      // branch clicks the stored current weapon and texture, so the selection returns to them
      // after browsing the list.
      if (WeaponHandler* h = WeaponHandler::Instance.get()) {
        if (GameObject* p = h->BottomMenuPanel.get()) p->SetActive(true);
        if (GameObject* p = h->WeaponListPanel.get()) p->SetActive(false);
        h->WeaponButtonClick(GlobalValue::CurrentWeaponID(), GlobalValue::CurrentWeaponTextureID());
      } else if (WeaponsScreenController* w = WeaponsScreenController::Instance.get()) {
        w->CloseWeaponBuyScreen();
      }
      break;
    case Screen::Mission:
      screens->ActiveScreen = Screen::Weapon;
      SceneManager::LoadSceneAsync("WeaponScreen_New");
      break;
    // ActiveScreen is left alone here, so any change is up to the registered action. With no live
    // action, back only makes its click.
    case Screen::Game: RunBackAction(Screen::Game); break;
    case Screen::MissionMode:
      // Set before the action runs, so the action sees Mission and may still choose another
      // screen. The value changes even when no action is registered.
      screens->ActiveScreen = Screen::Mission;
      RunBackAction(Screen::MissionMode);
      break;
    case Screen::CharactersPanel:
      if (WeaponsScreenController* w = WeaponsScreenController::Instance.get()) {
        w->CloseCharactersPanel();
      } else if (WeaponHandler* h = WeaponHandler::Instance.get()) {
        h->CloseCharactersPanel();
      }
      break;
    // Nothing to go back to from these two; the press only clicks.
    case Screen::Splash:
    case Screen::TopStore: break;
  }
}

}  // namespace ls
