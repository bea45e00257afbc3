// Popup sequences and buttons. The success pay-out happens once, when the popup first shows.
#include "play/PopupGameplay.h"

#include <cstdint>

#include "missions/LevelsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/AppServices.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Text.h"
#include "play/GameManager.h"
#include "play/ShootBullet.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "services/ServiceSettings.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"
#include "state/GlobalValue.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"

namespace ls {

// Runs a popup from its creation to its closing. Awake lists it in Open and looks up the managers;
// Start then launches the sequence of its kind, which for a success pays and saves before waiting,
// and ends by slowing the game. The buttons that leave the popup go through Dispose, which
// restores the time scale and requests destruction. Total adds in 64 bits and clamps, so
// 2000000000 + 200000000 + 0 gives 2147483647 instead of overflowing.
int PopupGameplay::Total(int firstReward, int headShotScore, int bodyShotScore) {
  int64_t sum = int64_t{firstReward} + headShotScore + bodyShotScore;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int>(sum);
}

void PopupGameplay::LogEvent(const std::string& name) { FirebaseManager::Instance()->LogEvent(name); }

// Each call first drops popups that are gone or already asked to be destroyed, so a popup closed
// earlier in the same frame no longer counts as open. The reference is to the shared list itself,
// and a later call may remove entries from it, so do not call this while iterating.
std::vector<Handle<PopupGameplay>>& PopupGameplay::Open() {
  static std::vector<Handle<PopupGameplay>> open;
  std::erase_if(open, [](const Handle<PopupGameplay>& h) { return !h || h->destroyRequested(); });
  return open;
}

namespace {
// The list is static and outlives any single popup, so a callback that empties it is registered
// with the process state.
const ProcessState::Part kResetOpen{[] { PopupGameplay::Open().clear(); }};
}  // namespace

void PopupGameplay::OnDestroy() {
  std::erase_if(Open(), [this](const Handle<PopupGameplay>& h) { return h.get() == this; });
}

// Without a managers object the handles stay empty; the methods that use them test for that and
// skip the work.
void PopupGameplay::Awake() {
  Open().push_back(this);
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    levelMngr = m->GetComponent<LevelsManager>();
    CoinMngr = m->GetComponent<CoinManager>();
    DiamondMngr = m->GetComponent<DiamondManager>();
    EnergyMngr = m->GetComponent<EnergyManager>();
    SoundMngr = m->GetComponent<SoundManager>();
    ScreenMngr = m->GetComponent<ScreenManager>();
  }
  RefreshBulletCam();
}

void PopupGameplay::Start() {
  switch (popup) {
    case Popup::Pause: StartCoroutine(IPause()); break;
    case Popup::LevelUp: StartCoroutine(ILevelUp()); break;
    case Popup::LevelFail: StartCoroutine(ILevelFail()); break;
  }
}

// The game keeps its speed for the first second and then drops to a twentieth of it.
Coroutine PopupGameplay::IPause() {
  co_await WaitForSeconds(1);
  Time::SetTimeScale(kSlowScale);
}

// With no active mission or group it leaves early: nothing is paid, saved or logged, and the
// labels keep their text.
void PopupGameplay::PayAndSave() {
  LevelsManager* levels = levelMngr.get();
  GameManager* game = GameManager::Instance.get();
  if (!levels || !levels->ActiveMission() || !levels->ActiveMissionGroup()) return;
  const MissionPtr& mission = levels->ActiveMission();
  int first = mission->FirstReward.Coin;
  int head = game ? game->headShotScore : 0;
  int body = game ? game->bodyShotScore : 0;
  int target = 0;
  // The mission's Id is its index in the scene's set-ups; outside that range the target shows as
  // 0.
  if (game && mission->Id >= 0 && mission->Id < static_cast<int>(game->missions.size()))
    target = game->missions[mission->Id].totalTarget;
  if (Text* t = txtMissionScore.get()) t->text = std::to_string(target);
  if (Text* t = txtHeadshotScore.get()) t->text = std::to_string(first);
  if (Text* t = txtBodyScore.get()) t->text = std::to_string(body);
  int total = Total(first, head, body);
  if (Text* t = txtTotalScore.get()) t->text = std::to_string(total);
  // The pay-out, its completion mark and the progress save commit together, so a replay after a crash
  // can never pay the first win twice.
  StoreTransaction operation;
  if (CoinManager* coins = CoinMngr.get()) coins->AddCoin(total);
  // Missions 0, 3, 6 and so on also give one energy.
  if (mission->Id % 3 == 0)
    if (EnergyManager* energy = EnergyMngr.get()) energy->AddEnergy(1);
  mission->Completed = true;
  levels->SaveGame();
  LogEvent("mode_selected_" + levels->ActiveMissionGroup()->Name + "_level_completed_" +
           std::to_string(mission->Id));
}

Coroutine PopupGameplay::ILevelUp() {
  // Comes ahead of the wait, so closing the popup during that second cannot cost the player the
  // reward.
  PayAndSave();
  co_await WaitForSeconds(1);
  Time::SetTimeScale(kSlowScale);
}

Coroutine PopupGameplay::ILevelFail() {
  LevelsManager* levels = levelMngr.get();
  // Only the event needs a mission and group; the slow-down below follows either way.
  if (levels && levels->ActiveMission() && levels->ActiveMissionGroup())
    LogEvent("mode_selected_" + levels->ActiveMissionGroup()->Name + "_level_failed_" +
             std::to_string(levels->ActiveMission()->Id));
  co_await WaitForSeconds(1);
  Time::SetTimeScale(kSlowScale);
}

void PopupGameplay::PlayTheme() {
  if (SoundManager* s = SoundMngr.get())
    if (AudioSource* theme = s->Theme.get()) theme->Play();
}

float PopupGameplay::ResumedScale() {
  // The final-kill film holds the game frozen until it ends; a popup closed over it gives it back so.
  ShootBullet* film = ShootBullet::ins.get();
  return film && film->flying() ? 0.0f : 1.0f;
}

void PopupGameplay::BtnResume() {
  Time::SetTimeScale(ResumedScale());
  LogEvent("Resume_button_GamePlayScreen");
  Dispose();
}

// The time scale is global and would stay slowed after the popup is gone, so it is restored here
// for each way of closing.
void PopupGameplay::Dispose() {
  Time::SetTimeScale(ResumedScale());
  Destroy(gameObject());
}

void PopupGameplay::BtnMainMenu() {
  PlayTheme();
  LogEvent("Home_button_GamePlayScreen");
  SceneManager::LoadScene("MainMenu");
  Dispose();
}

// The active mission is left as it is, whereas BtnNext changes it before loading the same scene.
void PopupGameplay::BtnReplay() {
  LogEvent("Restart_button_GamePlayScreen");
  SceneManager::LoadScene("Loading");
  Dispose();
}

// Finds the next mission by position, using the Ids of the city, group and mission as indexes into
// their lists. In a group of five, Id 3 leads on to index 4, while Id 4 has no successor and
// returns to the main menu, as does an Id out of range. It does not cross into the next group.
void PopupGameplay::BtnNext() {
  LogEvent("NextLevel_button_GamePlayScreen");
  PlayTheme();
  LevelsManager* levels = levelMngr.get();
  if (!levels || !levels->ActiveCity() || !levels->ActiveMissionGroup() || !levels->ActiveMission()) {
    SceneManager::LoadScene("MainMenu");
    Dispose();
    return;
  }
  int cityId = levels->ActiveCity()->Id;
  int groupId = levels->ActiveMissionGroup()->Id;
  int id = levels->ActiveMission()->Id;
  const std::vector<MissionPtr>* list = nullptr;
  if (cityId >= 0 && cityId < static_cast<int>(levels->Cities.size())) {
    const CityPtr& city = levels->Cities[cityId];
    if (groupId >= 0 && groupId < static_cast<int>(city->MissionGroups.size()))
      list = &city->MissionGroups[groupId]->Missions;
  }
  if (!list || id + 1 >= static_cast<int>(list->size())) {
    SceneManager::LoadScene("MainMenu");
  } else {
    // Set before the scene load is requested, so that the new mission is already the active one
    // when Loading comes up.
    levels->SetActiveMission((*list)[id + 1]);
    SceneManager::LoadScene("Loading");
  }
  Dispose();
}

void PopupGameplay::BtnRate() {
  LogEvent("Rate_button_GamePlayScreen");
  AppServices::OpenLink(ServiceSettings::Current().RateLink());
}

void PopupGameplay::Share() {
  LogEvent("Share_button_GamePlayScreen");
  ShareSheet::Share(kShareTitle, ServiceSettings::Current().ShareLink());
}

// The reward's kind and amount are set before the video is shown. The popup stays open and the
// time scale is untouched.
void PopupGameplay::WatchVideo() {
  LogEvent("Watch_Video_button_GamePlayScreen");
  AdmobManager::isCash = true;
  AdmobManager* ads = AdmobManager::Instance();
  ads->RewardAmount(kVideoCoins);
  ads->ShowRewardedVideo();
}

void PopupGameplay::BtnBulletCam() {
  GlobalValue::SetBulletCamOnFinalKill(!GlobalValue::BulletCamOnFinalKill());
  // The switch applies to this mission's final kill too.
  if (ShootBullet* s = ShootBullet::ins.get()) s->isActivateLastBullet = GlobalValue::BulletCamOnFinalKill();
  RefreshBulletCam();
}

// Reads the stored setting each time, so the label is right both when Awake calls this and after a
// press of the switch.
void PopupGameplay::RefreshBulletCam() {
  if (Text* t = txtBulletCam.get())
    t->text = std::string("Bullet camera on the final kill: ") +
              (GlobalValue::BulletCamOnFinalKill() ? "On" : "Off");
}

}  // namespace ls
