// The mission scene's controller: switches on the active mission's set-up, places the player, runs the
// briefing (typed description, optional fly-over), counts kills, and brings up the ending popups.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "play/Missions.h"

namespace ls {

class GameObject;
class Image;
class LevelsManager;
class ScreenManager;
class SoundManager;
class Text;

class GameManager : public Component {
 public:
  static inline Handle<GameManager> Instance;
  static inline bool isAutoFire = false;
  static inline bool isMissionFailed = false;
  static inline bool isMissionCompleted = false;
  static inline bool isStartLerpCam = false;
  static inline int enemyDeadCount = 0;
  // Seconds of game time from the deciding moment to the popup.
  static constexpr float kEndingDelay = 4;
  static constexpr float kTypingInterval = 0.05f;
  // The store key of the setting "Bullet camera on the final kill" (1, the default, is on).

  std::vector<Missions> missions;
  int currentLevelIndex = 0;
  Handle<Text> txtTarget;
  Handle<GameObject> player;
  Handle<Image> imgAutoFire;
  std::string spriteAutoFireOn = "autofire_on";
  std::string spriteAutoFireOff = "autofire_off";
  Handle<GameObject> winControls;
  Handle<GameObject> winRateUs;
  std::string winPause = "PopupPause";
  std::string winLevelFail = "PopupLevelFail";
  std::string winLevelComplete = "PopupLevelComplete";
  bool isFinished = false;
  Handle<GameObject> winInstruction;
  // The key legend of the briefing, shown on the game's first mission.
  Handle<GameObject> keyLegend;
  Handle<Text> missionNoText;
  Handle<Text> missionTitleText;
  Handle<Text> missionDetailText;
  Handle<GameObject> lerpCam;
  float lerpSpeed = 1;
  Handle<GameObject> lerpCamTarget;
  std::string audioInstructions = "type_key";
  int headShotScore = 0;
  int bodyShotScore = 0;
  int totalenemies = 0;
  Handle<GameObject> mainScripts;
  Handle<LevelsManager> levelMngr;
  Handle<SoundManager> SoundMngr;
  Handle<ScreenManager> ScreenMngr;

  void StartTheGame();
  void OnDieEnemy();
  void BtnPause();
  void RateYes();
  void RateNo();
  void SetAutoFire();
  Coroutine GameOver(float _time);
  Coroutine LevelComplete(float _time);
  Coroutine TypeDescription(std::string text);

  // "Mission 01" for Id 0: the number is Id + 1 with at least two digits.
  static std::string MissionNumberText(int id);
  // The counter text, "2/5".
  std::string CounterText() const;
  // The mission's goal as the banner shows it when play starts ("Eliminate 2 targets").
  std::string GoalText() const;
  // Every counted target is down: from then on the mission cannot be lost.
  bool won() const;
  // The open popups this controller created (pause popups stay until disposed).
  int popupsCreated() const { return popupsCreated_; }
  bool typing() const { return typing_; }

  // Once, when created: records the instance, takes the managers, marks the game screen and logs the
  // start of the mission. The managers object exists; the scene's other objects may not have woken.
  void Awake() override;
  // First frame: the briefing, the active set-up, the player, and the fly-over or the start of play.
  void Start() override;
  // Every frame: the ending flags first, then the fly-over.
  void Update() override;
  void OnDestroy() override;

 private:
  void RefreshAutoFireIcon();
  void ShowCounter();
  void FilmFinalKill();
  GameObject* CreatePopup(const std::string& templateName);
  void LogEvent(const std::string& name);
  CoroutineId typingId_ = 0;
  bool typing_ = false;
  int popupsCreated_ = 0;
};

}  // namespace ls
