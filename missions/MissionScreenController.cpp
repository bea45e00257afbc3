// Mission screen behaviour.
#include "missions/MissionScreenController.h"

#include <algorithm>
#include <cmath>

#include "missions/LevelsManager.h"
#include "platform/engine/Runtime.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "state/EnergyManager.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"

namespace ls {
namespace {

// Shows the levels manager's selection on the mission screen and turns clicks into calls on that
// manager. A click changes the selection there, and the manager's events come back to repaint
// texts, level buttons, locks and start buttons. City changes also add a map that Update slides
// into place over several frames. The screen keeps its own copies of the active city, group and
// mission; the group must be set before the mission, since the mission's texts and lock are worked
// out from it.
void SetShown(const Handle<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}
void SetText(const Handle<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
void SetUsable(Button* b, bool usable) {
  if (b) b->interactable = usable;
}
// The button of a level: on the lock's parent or further up.
Button* ButtonOf(const Levels& level) {
  GameObject* lock = level.lockImg.get();
  return lock ? lock->GetComponentInParent<Button>() : nullptr;
}
// The first mission of a mode, or one whose predecessor in `group` is completed.
bool UnlockedIn(const MissionGroupPtr& group, const MissionPtr& mission) {
  if (!mission) return false;
  // The first mission is open even when no group is known.
  if (mission->Id == 0) return true;
  if (!group) return false;
  const auto& missions = group->Missions;
  // Id 3 is open once missions[2] is completed. The bounds test makes an Id beyond the list count
  // as locked instead of reading outside it.
  int64_t before = int64_t{mission->Id} - 1;
  return before >= 0 && before < static_cast<int64_t>(missions.size()) &&
         missions[static_cast<size_t>(before)]->Completed;
}
RectTransform* RectOf(const Handle<GameObject>& go) {
  GameObject* g = go.get();
  return g ? g->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void MissionScreenController::Awake() { RegisterInstance(); }

void MissionScreenController::Start() {
  Time::SetTimeScale(1);
  mainScripts = GameObject::FindWithTag("MainScripts");
  if (GameObject* m = mainScripts.get()) {
    LevelsMngr = m->GetComponent<LevelsManager>();
    EnergyMngr = m->GetComponent<EnergyManager>();
    ScreenMngr = m->GetComponent<ScreenManager>();
  }
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Mission;
  LevelsManager* levels = LevelsMngr.get();
  if (!levels) {
    Log::Error("The mission screen found no levels manager");
    return;
  }
  // The selection is made before this screen subscribes, so its events do not reach the handlers
  // below and the four calls after it paint the screen once by hand.
  levels->UpdateSelectedMission();
  UpdateCity(levels->ActiveCity());
  UpdateMissionGroup(levels->ActiveMissionGroup());
  UpdateMission(levels->ActiveMission());
  UpdateMissionInfo(levels->ActiveMission());
  // The handlers capture `this`, so they must not outlive the screen; OnDestroy removes them under
  // the same key.
  levels->CityChanged.Subscribe(this, [this](CityPtr c) { UpdateCity(c); });
  levels->MissionGroupChanged.Subscribe(this, [this](MissionGroupPtr g) { UpdateMissionGroup(g); });
  levels->MissionChanged.Subscribe(this, [this](MissionPtr m) { UpdateMissionInfo(m); });
  // A next-mission video watched to the end comes back here; a screen that is gone does nothing.
  AdmobManager::UnlockNextLevel = [self = Handle<MissionScreenController>(this)] {
    if (MissionScreenController* s = self.get()) s->UnlockNextLevel();
  };
}

void MissionScreenController::OnDestroy() {
  if (LevelsManager* levels = LevelsMngr.get()) {
    levels->CityChanged.UnsubscribeAll(this);
    levels->MissionGroupChanged.UnsubscribeAll(this);
    levels->MissionChanged.UnsubscribeAll(this);
  }
}

// ---- browsing ----

void MissionScreenController::NextCity() {
  if (LevelsManager* l = LevelsMngr.get()) l->NextCity();
}
void MissionScreenController::PreviousCity() {
  if (LevelsManager* l = LevelsMngr.get()) l->PreviousCity();
}
void MissionScreenController::NextMission() {
  if (LevelsManager* l = LevelsMngr.get()) l->NextMission();
}
void MissionScreenController::PreviousMission() {
  if (LevelsManager* l = LevelsMngr.get()) l->PreviousMission();
}

void MissionScreenController::ChangeMissionGroup(int id) {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSound();
  if (LevelsManager* l = LevelsMngr.get()) l->ChangeMissionGroup(id);
}

void MissionScreenController::ClickOnLevelButton(int Id) {
  LevelsManager* levels = LevelsMngr.get();
  if (!levels) return;
  levels->ClickOnMission(Id);
  // The lock is judged by the mission now selected, not by the clicked Id, because ClickOnMission
  // ignores an Id outside the group and leaves the selection as it was.
  if (ModesDetail* panel = PanelOf(ActiveMissionGroup))
    SetUsable(panel->startBtn.get(), IsUnlocked(levels->ActiveMission()));
}

void MissionScreenController::MissionMode() {
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::MissionMode;
}

void MissionScreenController::CloseMode() {
  for (ModesDetail& d : modesDetails) SetShown(d.modes, false);
}

void MissionScreenController::OpenMode(int id) {
  // Tested before CloseMode, so an id without a panel leaves the open panel showing.
  if (id < 0 || id >= static_cast<int>(modesDetails.size())) return;
  CloseMode();
  SetShown(modesDetails[static_cast<size_t>(id)].modes, true);
  MissionMode();
}

// ---- start, back, popups, videos ----

void MissionScreenController::StartGame() {
  // What gets played is the levels manager's selection, so that is what must be open; a button left
  // usable by a stale panel cannot go round the lock.
  if (LevelsManager* levels = LevelsMngr.get();
      levels && !UnlockedIn(levels->ActiveMissionGroup(), levels->ActiveMission())) {
    Log::Info("Start refused: the selected mission is locked");
    RefreshStartButtons();
    return;
  }
  EnergyManager* energy = EnergyMngr.get();
  // The popup below also appears when no energy manager was found, so a game never starts without
  // passing the energy count.
  if (energy && energy->Energy() > 0) {
    energy->PlayGame();
    FirebaseManager::Instance()->LogEvent("Start_Game_Button_MissionScreen");
    SceneManager::LoadSceneAsync("Loading");
    return;
  }
  Instantiate(EnergyBuyPopup);
}

void MissionScreenController::BackClicked() {
  FirebaseManager::Instance()->LogEvent("Back_Button_MissionScreen");
  SceneManager::LoadSceneAsync("WeaponScreen");
}

void MissionScreenController::DamageRecommendedBtnClicked() { Instantiate(DamageAlertPopup); }

void MissionScreenController::WatchVideoCash() {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Cash, 2000);
}

void MissionScreenController::WatchVideoEnergy() {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Energy, 1);
}

void MissionScreenController::WatchVideoUnlockNextLevelClicked() {
  FirebaseManager::Instance()->LogEvent("Watch_Video_Button_MenuScreen");
  AdmobManager::RequestVideo(AdmobManager::VideoReward::NextLevel, 0);
}

void MissionScreenController::UnlockNextLevel() {
  LevelsManager* levels = LevelsMngr.get();
  if (!levels || !levels->ActiveMission()) return;
  // Nothing stores a separate unlock: a level opens because the one before it is completed.
  // Marking the active mission therefore opens its successor, if it has one.
  levels->ActiveMission()->Completed = true;
  levels->SaveGame();
  // The reloaded screen runs Start again, whose UpdateSelectedMission moves on to the first
  // incomplete mission. Saving comes first, so the flag is stored before the scene goes.
  SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

// ---- showing the selection ----

void MissionScreenController::UpdateCity(const CityPtr& city) {
  ActiveCity = city;
  if (!city) return;
  SetText(CitySelect, city->Name);
  SetShown(MissionDetail, city->Id != 1);
  UpdateButtons();
  GameObject* layer = MapLayer.get();
  if (!layer) return;
  GameObject* map = Instantiate("Maps/" + city->Name, layer->transform());
  if (!map) return;  // logged by Instantiate; the content check keeps every city's map
  auto* rect = map->GetComponent<RectTransform>();
  if (!rect) rect = map->AddComponent<RectTransform>();
  Vec2 at{0, 0};
  // Handles to destroyed maps go first, so that Maps.back() below is a map that still exists.
  std::erase_if(Maps, [](const Handle<GameObject>& m) { return !m; });
  // Maps on their way out belong to the city left behind: their mode buttons take no more clicks.
  for (const Handle<GameObject>& m : Maps)
    if (GameObject* old = m.get())
      for (Button* b : old->GetComponentsInChildren<Button>(true)) b->interactable = false;
  // The new map enters beside the last one's present position, not beside the centre. A second
  // city change during a slide thus joins the moving row without a jump. The first map has no
  // neighbour and starts at the centre.
  if (!Maps.empty())
    if (RectTransform* last = RectOf(Maps.back())) at = last->anchoredPosition + Vec2{kMapEntryOffset, 0};
  rect->SetStretch();
  rect->anchoredPosition = at;
  map->transform()->localScale = {1, 1, 1};
  Maps.push_back(map);
  LastMap = map;
  TweenMap = true;
}

void MissionScreenController::Update() {
  if (!TweenMap) return;
  RectTransform* last = RectOf(LastMap);
  if (!last) {
    TweenMap = false;
    return;
  }
  // Each frame covers a share of the remaining distance, which alone would approach the centre
  // without a clear end; within one unit the map is snapped there.
  if (glm::length(last->anchoredPosition) > 1) {
    // At 0.02 s a frame the step is 0.1, so an offset of 100 becomes 90, then 81. The cap matters
    // from 0.2 s on: a larger step would throw the map past the centre.
    float step = std::min(1.0f, 5 * Time::deltaTime());
    last->anchoredPosition = last->anchoredPosition * (1 - step);
    // Earlier maps ride along to the left of the one after them.
    for (size_t i = 0; i + 1 < Maps.size(); ++i) {
      RectTransform* here = RectOf(Maps[i]);
      RectTransform* next = RectOf(Maps[i + 1]);
      if (here && next) here->anchoredPosition = next->anchoredPosition - Vec2{kMapSpacing, 0};
    }
    return;
  }
  TweenMap = false;
  last->anchoredPosition = {0, 0};
  // Once the newest map is centred, the others are destroyed and the list is cut down to it, so
  // the next city change measures from this map.
  for (const Handle<GameObject>& m : Maps)
    if (GameObject* g = m.get(); g && g != LastMap.get()) Destroy(g);
  Maps = {LastMap};
}

// Nothing is painted here. The levels manager's commands set a mission right after a group, and
// that event repaints with the group stored now.
void MissionScreenController::UpdateMissionGroup(const MissionGroupPtr& group) { ActiveMissionGroup = group; }

void MissionScreenController::UpdateMission(const MissionPtr& mission) {
  ActiveMission = mission;
  ShowMissionTexts(mission);
}

void MissionScreenController::ShowMissionTexts(const MissionPtr& mission) {
  // Without a mission the previous texts and button states stay as they are.
  if (!mission) return;
  SetText(LevelHeader, mission->Name);
  SetText(MissionDescription, mission->Description);
  size_t count = ActiveMissionGroup ? ActiveMissionGroup->Missions.size() : 0;
  // Ids count from 0 and the label from 1: Id 0 in a group of five shows "1/5".
  SetText(LevelNumberText, std::to_string(mission->Id + 1) + "/" + std::to_string(count));
  SetText(EnergyConsumeText, std::to_string(mission->EnergyConsume));
  SetText(RewardCoinText,
          std::to_string(mission->Completed ? mission->ReplayReward.Coin : mission->FirstReward.Coin));
  if (Text* t = CompletedText.get()) t->gameObject()->SetActive(mission->Completed);
  UpdateButtons();
  RefreshStartButtons();
}

void MissionScreenController::UpdateButtons() {
  LevelsManager* levels = LevelsMngr.get();
  if (levels && ActiveCity) {
    SetUsable(CityNext.get(), levels->GetCityWithId(ActiveCity->Id + 1) != nullptr);
    SetUsable(CityBack.get(), levels->GetCityWithId(ActiveCity->Id - 1) != nullptr);
  }
  if (ActiveMission) {
    size_t count = ActiveMissionGroup ? ActiveMissionGroup->Missions.size() : 0;
    SetUsable(LevelBack.get(), ActiveMission->Id > 0);
    // With five missions, Id 3 leaves the button usable (5 > 4) and Id 4 does not (5 > 5).
    SetUsable(LevelNext.get(), static_cast<int64_t>(count) > int64_t{ActiveMission->Id} + 1);
  }
}

bool MissionScreenController::IsUnlocked(const MissionPtr& mission) const {
  return UnlockedIn(ActiveMissionGroup, mission);
}

std::string MissionScreenController::LockReason(const MissionPtr& mission) const {
  // The empty text is also the signal for RefreshStartButtons to hide the reason label.
  if (!mission || IsUnlocked(mission)) return "";
  // Missions are numbered from 1 on screen, so the one before Id N is "Mission N".
  return "Win Mission " + std::to_string(mission->Id) + " first";
}

void MissionScreenController::RefreshStartButtons() {
  bool unlocked = IsUnlocked(ActiveMission);
  for (const Handle<Button>& b : startButtons) SetUsable(b.get(), unlocked);
  std::string reason = LockReason(ActiveMission);
  if (Text* t = LockReasonText.get()) {
    t->text = reason;
    t->gameObject()->SetActive(!reason.empty());
  }
  if (ModesDetail* panel = PanelOf(ActiveMissionGroup)) SetText(panel->lockReason, reason);
}

ModesDetail* MissionScreenController::PanelOf(const MissionGroupPtr& group) {
  // A group's Id is the index of its panel, the same numbering OpenMode uses. Modes without a
  // panel get null, which callers must test.
  if (!group || group->Id < 0 || group->Id >= static_cast<int>(modesDetails.size())) return nullptr;
  return &modesDetails[static_cast<size_t>(group->Id)];
}

void MissionScreenController::UpdateMissionInfo(const MissionPtr& mission) {
  // Stored before the texts are shown, because UpdateButtons and RefreshStartButtons read the
  // field, not the argument.
  ActiveMission = mission;
  // The detail texts follow every change, so what Start plays is what the screen shows.
  ShowMissionTexts(mission);
  ModesDetail* panel = PanelOf(ActiveMissionGroup);
  // The test for empty levels also protects the levels[0] accesses at the end.
  if (!panel || panel->levels.empty() || !panel->isSlider) return;
  const auto& missions = ActiveMissionGroup->Missions;
  SetText(panel->title, ActiveMissionGroup->Name);
  Button* start = panel->startBtn.get();
  // Panels are shared by the cities' modes of the same Id: start from locked, then unlock what the
  // missions earned; buttons beyond the mode's missions are hidden.
  size_t count = std::min(panel->levels.size(), missions.size());
  for (size_t i = 0; i < panel->levels.size(); ++i) {
    Levels& level = panel->levels[i];
    SetShown(level.lockImg, true);
    Button* b = ButtonOf(level);
    if (b) {
      b->gameObject()->SetActive(i < count);
      // With a start button, locked levels can still be picked to look at; without one they stay shut.
      b->interactable = start != nullptr;
      // The selected level stands out by a thicker edge.
      if (Image* img = b->GetComponent<Image>())
        img->borderWidth = mission && mission->Id == int64_t(i) ? 5 : 2;
    }
  }
  // Completing a mission opens the one after it. With three missions and only the first completed,
  // level 1 loses its lock and level 2 keeps it.
  for (size_t i = 0; i < count; ++i) {
    const Mission& m = *missions[i];
    Levels& level = panel->levels[i];
    // The bound stops at the missions shown, so the last one does not open a hidden button or
    // reach past the panel's levels.
    if (m.Completed && i + 1 < count) {
      SetShown(panel->levels[i + 1].lockImg, false);
      // With a start button this is not needed, since the loop above already made the level
      // buttons usable.
      if (!start) SetUsable(ButtonOf(panel->levels[i + 1]), true);
    }
    SetText(level.txtLevelHeader, m.Name);
    SetText(level.txtRewardCredits, std::to_string(m.Completed ? m.ReplayReward.Coin : m.FirstReward.Coin));
  }
  // The first level has no predecessor that could open it, so it is opened here, matching the Id 0
  // rule in UnlockedIn.
  SetShown(panel->levels[0].lockImg, false);
  SetUsable(ButtonOf(panel->levels[0]), true);
  // Locked levels can be selected in a panel with a start button, so the lock is enforced on that
  // button, with the reason beside it.
  SetUsable(start, IsUnlocked(mission));
  SetText(panel->lockReason, LockReason(mission));
}

}  // namespace ls
