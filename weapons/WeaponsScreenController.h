// The arsenal screen: the turning display model of the weapon, the camera that moves to a part, the four
// panels and the navigation buttons.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "state/Enums.h"

namespace ls {

class GameObject;
class ScreenManager;
class SoundManager;
class WeaponsManager;
class WeaponStatHudController;

class WeaponsScreenController : public Component {
 public:
  static inline Handle<WeaponsScreenController> Instance;
  // Seconds a camera move takes.
  static constexpr float CameraMoveTime = 0.6f;
  // Where the camera stands, from a part, when it looks at that part.
  static constexpr Vec3 PartViewOffset{-40, 110, -200};

  Handle<GameObject> SelectedWeapon;  // the display model now shown
  Handle<GameObject> BottomMenuPanel, UpgradeMenuPanel, WeaponListPanel, CharactersPanel;
  std::string SettingsPopup = "SettingsPopup";
  std::string StorePopup = "StorePopup";
  Handle<GameObject> Camera;
  Handle<WeaponStatHudController> StatController;
  Handle<Button> BuyUpgradeBtn;

  float weaponTargetAngle = 0;
  Vec3 TargetPos{0, 0, -1000};
  Vec3 TargetRot{25, 0, 0};
  bool IsThereCameraTarget = false;
  float CamTargetTime = 0;
  Vec3 StartPos{0, 0, 0};
  Quat StartRot{1, 0, 0, 0};

  Handle<ScreenManager> ScreenMngr;
  Handle<SoundManager> SoundMngr;
  Handle<WeaponsManager> WeaponsMngr;

  // Shows weapon `name` in place of the current model, keeping its rotation, and on the board.
  void UpdateWeaponObj(const std::string& name);
  void SetCameraTarget(Upgrade target);
  void RemoveCameraTarget();
  void OpenUpgradeScreen();
  void OpenWeaponBuyScreen();
  void OpenCharactersPanel();
  void CloseCharactersPanel();
  // Back from the upgrade menu or the weapon list to the bottom menu (what the top bar's back does).
  void CloseUpgradeScreen();
  void CloseWeaponBuyScreen();
  void OpenSettingsPopup();
  void OpenStorePopup();
  void GoToMissionScreen();
  void RateUsClick();
  void WatchVideoClicked();

  // When created: records itself in Instance.
  void Awake() override;
  // First frame: finds the managers, sets the screen, shows the selected weapon, notes the camera pose.
  void Start() override;
  // Every frame: turning input, easing the model, the camera move.
  void Update() override;

 private:
  void ClickSound();
  void SetScreen(Screen s);
  void RecordCameraPose();
  void LogEvent(const std::string& name);
  void OpenStorePage();
  void RequestCoinVideo(int amount);
  Vec2 lastPointer_{0, 0};
  bool dragging_ = false;
};

}  // namespace ls
