// Arsenal screen behaviour.
#include "weapons/WeaponsScreenController.h"

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/sdk/AppServices.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiEvents.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "services/ServiceSettings.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"
#include "weapons/WeaponStatHudController.h"
#include "weapons/WeaponsManager.h"

namespace ls {

void WeaponsScreenController::Awake() { Instance = this; }

// Relies on WeaponsManager's Awake having loaded the weapons and restored the selection. Without a
// MainScripts object the three handles stay empty; each use of them tests for that, so the screen
// still runs, without a model or click sounds.
void WeaponsScreenController::Start() {
  if (GameObject* main = GameObject::FindWithTag("MainScripts")) {
    ScreenMngr = main->GetComponent<ScreenManager>();
    WeaponsMngr = main->GetComponent<WeaponsManager>();
    SoundMngr = main->GetComponent<SoundManager>();
  }
  // Has to follow the lookup above, since SetScreen does nothing while ScreenMngr is empty.
  SetScreen(Screen::Weapon);
  if (WeaponsManager* m = WeaponsMngr.get(); m && m->SelectedWeapon) {
    const Weapon& w = *m->SelectedWeapon;
    SelectedWeapon = Instantiate("WeaponScreenWeapons/" + w.Name);
    // WeaponsManager::ParseAllWeapons reads this key back and counts a weapon whose key is 1 as
    // purchased.
    Prefs::SetInt("gun" + std::to_string(w.ID), 1);
  }
  // Gives the camera motion in Update a start pose before any target is set.
  RecordCameraPose();
}

// Input only moves weaponTargetAngle; the model then eases toward that angle. The camera moves
// separately, from its recorded start pose to the current target.
void WeaponsScreenController::Update() {
  const float dt = static_cast<float>(Time::deltaTime());
  // 200 degrees a second at full deflection: an axis of 1 held for half a second adds 100 degrees.
  if (float axis = Input::GetAxis("Horizontal"); axis != 0) weaponTargetAngle += axis * 200 * dt;
  // Dragging across the screen (a finger, or the mouse held down away from the widgets) turns the model.
  Vec2 pointer = Input::mousePosition();
  bool held = Input::GetButton("Fire") && !UiEvents::pointerCaptured();
  // Needs the button held in the previous frame as well. On the first frame of a press
  // lastPointer_ is still where the pointer was before it, and the jump would spin the model.
  if (held && dragging_ && pointer.x != lastPointer_.x)
    weaponTargetAngle += (pointer.x - lastPointer_.x) * -30 * dt;
  // Updated after the test above, which needs the values of the previous frame.
  dragging_ = held;
  lastPointer_ = pointer;
  // A finger moving on the view arrives as "Mouse X", a tenth of its pixels.
  if (Input::touchActive())
    if (float moved = Input::GetAxis("Mouse X"); moved != 0) weaponTargetAngle += moved * 10 * -30 * dt;

  ScreenManager* screens = ScreenMngr.get();
  // Comes after all input, so on the upgrade screen the model turns to face front and dragging has
  // no effect.
  if (screens && screens->ActiveScreen == Screen::WeaponUpgrade) weaponTargetAngle = 0;

  if (GameObject* model = SelectedWeapon.get()) {
    Transform* t = model->transform();
    Quat target = math::AngleAxis(weaponTargetAngle, {0, 1, 0});
    // Covers a share of the remaining turn each frame, fast at first and then slower: a frame of
    // 0.02 s covers 6 percent. The clamp keeps a long frame from overshooting; 0.5 s would give
    // 1.5 and is cut to 1.
    t->SetRotation(math::Nlerp(t->rotation(), target, math::Clamp01(3 * dt)));
  }

  if (GameObject* cam = Camera.get()) {
    // Progress of the move, from 0 when the target was set to 1 after CameraMoveTime seconds; from
    // then on the camera is held at the target.
    float k = math::Clamp01((static_cast<float>(Time::time()) - CamTargetTime) / CameraMoveTime);
    cam->transform()->SetPosition(StartPos + (TargetPos - StartPos) * k);
    Quat to = IsThereCameraTarget ? math::Euler(TargetRot) : math::Euler(Vec3(0));
    cam->transform()->SetRotation(math::Nlerp(StartRot, to, k));
  }
}

// Called before each change of target, so a move that interrupts another starts from where the
// camera is now and does not jump.
void WeaponsScreenController::RecordCameraPose() {
  if (GameObject* cam = Camera.get()) {
    StartPos = cam->transform()->position();
    StartRot = cam->transform()->rotation();
  }
}

// Changes only what is displayed, not the selection in WeaponsManager. The new model takes over
// the old one's rotation, so the turn goes on without a snap.
void WeaponsScreenController::UpdateWeaponObj(const std::string& name) {
  Quat rotation = math::Identity();
  if (GameObject* old = SelectedWeapon.get()) {
    rotation = old->transform()->rotation();
    Destroy(old);
  }
  GameObject* model = Instantiate("WeaponScreenWeapons/" + name);
  if (model) model->transform()->SetRotation(rotation);
  // Stored even when the template gave no model, so the handle does not keep pointing at the
  // destroyed one.
  SelectedWeapon = model;
  if (WeaponStatHudController* board = StatController.get()) board->UpdateWeaponData(name);
}

void WeaponsScreenController::SetCameraTarget(Upgrade target) {
  RecordCameraPose();
  // The part is looked up on the model by the enum value's name, so a child of the model must bear
  // exactly that name. If it is not found, TargetPos keeps its previous value.
  if (GameObject* model = SelectedWeapon.get())
    if (Transform* part = model->transform()->Find(Enums::NameOf(target)))
      TargetPos = part->position() + PartViewOffset;
  IsThereCameraTarget = true;
  CamTargetTime = static_cast<float>(Time::time());
}

// Sends the camera back to its fixed place; with IsThereCameraTarget false, Update also turns it
// back to zero rotation.
void WeaponsScreenController::RemoveCameraTarget() {
  RecordCameraPose();
  IsThereCameraTarget = false;
  TargetPos = {0, 0, -1000};
  CamTargetTime = static_cast<float>(Time::time());
}

void WeaponsScreenController::LogEvent(const std::string& name) {
  FirebaseManager::Instance()->LogEvent(name);
}

void WeaponsScreenController::OpenStorePage() {
  AppServices::OpenLink(ServiceSettings::Current().RateLink());
}

void WeaponsScreenController::RequestCoinVideo(int amount) {
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Cash, amount);
}

void WeaponsScreenController::ClickSound() {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSound();
}

void WeaponsScreenController::SetScreen(Screen s) {
  if (ScreenManager* m = ScreenMngr.get()) m->ActiveScreen = s;
}

// Update reads the screen set here and turns the model to the front for as long as it is active.
void WeaponsScreenController::OpenUpgradeScreen() {
  ClickSound();
  if (GameObject* p = BottomMenuPanel.get()) p->SetActive(false);
  if (GameObject* p = UpgradeMenuPanel.get()) p->SetActive(true);
  SetScreen(Screen::WeaponUpgrade);
}

void WeaponsScreenController::OpenWeaponBuyScreen() {
  ClickSound();
  if (GameObject* p = BottomMenuPanel.get()) p->SetActive(false);
  if (GameObject* p = WeaponListPanel.get()) p->SetActive(true);
  SetScreen(Screen::WeaponBuy);
}

void WeaponsScreenController::OpenCharactersPanel() {
  if (GameObject* p = CharactersPanel.get()) p->SetActive(true);
  SetScreen(Screen::CharactersPanel);
}

void WeaponsScreenController::CloseCharactersPanel() {
  if (GameObject* p = CharactersPanel.get()) p->SetActive(false);
  SetScreen(Screen::Weapon);
}

// Undoes what the upgrade screen left behind: the stat board is reset, the buy button is hidden
// and the camera leaves the part.
void WeaponsScreenController::CloseUpgradeScreen() {
  if (GameObject* p = BottomMenuPanel.get()) p->SetActive(true);
  if (GameObject* p = UpgradeMenuPanel.get()) p->SetActive(false);
  if (WeaponStatHudController* board = StatController.get()) board->ResetWeaponData();
  if (Button* b = BuyUpgradeBtn.get()) b->gameObject()->SetActive(false);
  RemoveCameraTarget();
  SetScreen(Screen::Weapon);
}

void WeaponsScreenController::CloseWeaponBuyScreen() {
  if (GameObject* p = BottomMenuPanel.get()) p->SetActive(true);
  if (GameObject* p = WeaponListPanel.get()) p->SetActive(false);
  // The list may have left another weapon on display: show the selected one again.
  if (WeaponsManager* m = WeaponsMngr.get(); m && m->SelectedWeapon) UpdateWeaponObj(m->SelectedWeapon->Name);
  SetScreen(Screen::Weapon);
}

void WeaponsScreenController::OpenSettingsPopup() {
  ClickSound();
  Instantiate(SettingsPopup);
}

void WeaponsScreenController::OpenStorePopup() {
  ClickSound();
  Instantiate(StorePopup);
}

void WeaponsScreenController::GoToMissionScreen() {
  ClickSound();
  LogEvent("Next_Button_WeaponScreen");
  // Loads asynchronously, so this screen can go on running for some frames after the click.
  SceneManager::LoadSceneAsync("MissionScreen");
}

void WeaponsScreenController::RateUsClick() {
  LogEvent("RateUs_Button_WeaponScreen");
  OpenStorePage();
}

void WeaponsScreenController::WatchVideoClicked() {
  ClickSound();
  LogEvent("Watch_Video_Button_MenuScreen");
  RequestCoinVideo(100);
}

}  // namespace ls
