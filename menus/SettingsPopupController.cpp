// Settings popup.
#include "menus/SettingsPopupController.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Widgets.h"
#include "state/GlobalValue.h"
#include "state/SoundManager.h"

namespace ls {

namespace {
// Each switch works the same way: its handler flips the state, stores it, and redraws the image
// through Show. Start draws the switches from the stored values, so the first press flips what is
// in force. Music and sound keep their state in statics that outlive the popup, and kReset gives
// ProcessState a function that turns them back on. Analytics and the bullet camera keep no copy
// here and are read again at each press.
const ProcessState::Part kReset{[] {
  SettingsPopupController::isMusic = true;
  SettingsPopupController::isSound = true;
}};
}  // namespace

void SettingsPopupController::Awake() { Instance = this; }

void SettingsPopupController::Start() {
  SoundManager* sound = SoundManager::Instance.get();
  float music = sound ? sound->MusicVolume() : 1;
  float other = sound ? sound->OtherVolume() : 1;
  // Any volume but 0 counts as on: 0.3 shows ON, and two presses then store 0 and 1, not 0.3.
  Show(musicImage.get(), music != 0);
  Show(soundImage.get(), other != 0);
  Show(analyticsImage.get(), AnalyticsSdk::PlayerConsent());
  Show(bulletCamImage.get(), GlobalValue::BulletCamOnFinalKill());
  isMusic = music != 0;
  isSound = other != 0;
}

void SettingsPopupController::Show(Image* image, bool on) {
  // A missing image skips only the drawing; the handlers still store the new setting.
  if (!image) return;
  image->sprite = on ? onSprite : offSprite;
  if (Text* t = image->GetComponentInChildren<Text>()) t->text = on ? "ON" : "OFF";
}

void SettingsPopupController::MusicButton() {
  isMusic = !isMusic;
  Show(musicImage.get(), isMusic);
  if (SoundManager* s = SoundManager::Instance.get()) s->SetMusicVolume(isMusic ? 1 : 0);
}

void SettingsPopupController::SoundButton() {
  isSound = !isSound;
  Show(soundImage.get(), isSound);
  if (SoundManager* s = SoundManager::Instance.get()) s->SetOtherVolume(isSound ? 1 : 0);
}

void SettingsPopupController::AnalyticsButton() {
  bool on = !AnalyticsSdk::PlayerConsent();
  AnalyticsSdk::SetPlayerConsent(on);
  Show(analyticsImage.get(), on);
}

// The same stored setting as the pause popup's switch; a mission reads it when its scene is built.
void SettingsPopupController::BulletCamButton() {
  bool on = !GlobalValue::BulletCamOnFinalKill();
  GlobalValue::SetBulletCamOnFinalKill(on);
  Show(bulletCamImage.get(), on);
}

void SettingsPopupController::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls
