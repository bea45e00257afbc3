// The mission screen: the city's map, the mode panels with their level buttons, the active mission's
// texts, browsing, start, back and the rewarded-video buttons.
#pragma once

#include <string>
#include <vector>

#include "missions/City.h"
#include "missions/ModesDetail.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/Widgets.h"

namespace ls {

class EnergyManager;
class LevelsManager;
class ScreenManager;
class SoundManager;

class MissionScreenController : public Singleton<MissionScreenController> {
 public:
  // How far right of the newest map a new one enters, and how far apart maps are chained as they slide.
  static constexpr float kMapEntryOffset = 994;
  static constexpr float kMapSpacing = 990;

  Handle<Button> CityBack, CityNext, LevelBack, LevelNext;
  Handle<Text> CitySelect, LevelHeader, LevelNumberText, MissionDescription, EnergyConsumeText,
      RewardCoinText, CompletedText;
  Handle<Text> LockReasonText;  // why the detail panel's PLAY is shut ("Win Mission 2 first")
  Handle<GameObject> MapLayer;
  // Popup templates of the start and recommended-damage buttons.
  std::string EnergyBuyPopup = "EnergyPopup";
  std::string DamageAlertPopup = "DamageAlertPopup";
  Handle<GameObject> MissionDetail;
  // Start buttons outside the mode panels (the detail panel's); usable only for an unlocked mission.
  std::vector<Handle<Button>> startButtons;
  std::vector<ModesDetail> modesDetails;  // indexed by mode Id
  Handle<LevelsManager> LevelsMngr;
  Handle<EnergyManager> EnergyMngr;
  Handle<ScreenManager> ScreenMngr;
  Handle<SoundManager> SoundMngr;
  Handle<GameObject> mainScripts;

  CityPtr ActiveCity;
  MissionGroupPtr ActiveMissionGroup;
  MissionPtr ActiveMission;

  std::vector<Handle<GameObject>> Maps;  // oldest first
  Handle<GameObject> LastMap;
  bool TweenMap = false;

  void NextCity();
  void PreviousCity();
  void NextMission();
  void PreviousMission();
  void ChangeMissionGroup(int id);
  void ClickOnLevelButton(int Id);
  void MissionMode();
  void CloseMode();
  // Shows mode `id`'s panel and enters the MissionMode screen (the map's mode buttons call it).
  void OpenMode(int id);
  void StartGame();
  void BackClicked();
  void DamageRecommendedBtnClicked();
  void WatchVideoCash();
  void WatchVideoEnergy();
  void WatchVideoUnlockNextLevelClicked();
  // A next-level video was watched to the end: the active mission counts as won.
  void UnlockNextLevel();

  void UpdateCity(const CityPtr& city);
  void UpdateMissionGroup(const MissionGroupPtr& group);
  void UpdateMission(const MissionPtr& mission);
  void UpdateMissionInfo(const MissionPtr& mission);
  void UpdateButtons();
  // The first mission of a mode, or one whose predecessor is completed.
  bool IsUnlocked(const MissionPtr& mission) const;
  // Why a mission cannot be started ("Win Mission 2 first"); empty when it can.
  std::string LockReason(const MissionPtr& mission) const;

  // When the scene is built: records the single instance (a second one removes its own object).
  void Awake() override;
  // First frame, every object of the scene awake: takes the managers, selects the first incomplete
  // mission, shows it and subscribes to selection changes.
  void Start() override;
  // Every frame: slides the newest map into place.
  void Update() override;
  // With the scene: the subscriptions end.
  void OnDestroy() override;

 private:
  ModesDetail* PanelOf(const MissionGroupPtr& group);
  void ShowMissionTexts(const MissionPtr& mission);
  void RefreshStartButtons();
};

}  // namespace ls
