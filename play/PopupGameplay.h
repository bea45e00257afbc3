// The mission's popups: pause, success (pays the reward and saves) and failure. Each slows the game
// behind it a second after it opens and offers resume, home, replay, next, rate, share and a video.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <vector>

namespace ls {

class CoinManager;
class DiamondManager;
class EnergyManager;
class GameObject;
class LevelsManager;
class ScreenManager;
class SoundManager;
class Text;

class PopupGameplay : public Component {
 public:
  enum class Popup { Pause = 0, LevelUp = 1, LevelFail = 2 };
  static constexpr float kSlowScale = 0.05f;
  static constexpr int kVideoCoins = 500;
  static inline const char* const kShareTitle = "Hey, look what a fantastic game I found! Check it out";

  Popup popup = Popup::Pause;
  Handle<Text> txtMissionScore;
  Handle<Text> txtHeadshotScore;
  Handle<Text> txtBodyScore;
  Handle<Text> txtTotalScore;
  Handle<Text> txtPauseTarget;
  Handle<Text> txtPauseDetail;
  Handle<GameObject> mainScripts;
  Handle<LevelsManager> levelMngr;
  Handle<CoinManager> CoinMngr;
  Handle<DiamondManager> DiamondMngr;
  Handle<EnergyManager> EnergyMngr;
  Handle<SoundManager> SoundMngr;
  Handle<ScreenManager> ScreenMngr;
  // The pause popup's switch for the setting "Bullet camera on the final kill".
  Handle<Text> txtBulletCam;

  // Both give the game back at full speed, or frozen while the final-kill film still runs.
  void BtnResume();
  void Dispose();
  void BtnMainMenu();
  void BtnNext();
  void BtnRate();
  void BtnReplay();
  void Share();
  void WatchVideo();
  void BtnBulletCam();

  // The open popups, oldest first.
  static std::vector<Handle<PopupGameplay>>& Open();

  // What the success popup pays: the first-win coins and both bonuses of the scene.
  static int Total(int firstReward, int headShotScore, int bodyShotScore);
  // The time scale a closed popup leaves: 1, or 0 during the final-kill film.
  static float ResumedScale();

  // Once, when created: takes the managers from the managers object.
  void Awake() override;
  // First frame: the sequence of its kind.
  void Start() override;
  void OnDestroy() override;

 private:
  Coroutine IPause();
  Coroutine ILevelUp();
  Coroutine ILevelFail();
  void PayAndSave();
  void PlayTheme();
  void RefreshBulletCam();
  void LogEvent(const std::string& name);
};

}  // namespace ls
