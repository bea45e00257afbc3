// Scope state follows the "Zoom" presses and the weapon's reloads.
#include "play/ScopeHandler.h"

#include <algorithm>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/IronSights.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/sdk/Config.h"
#include "platform/ui/Slider.h"

namespace ls {

namespace {
const ProcessState::Part kReset{[] {
  ScopeHandler::toggleZoom = false;
  ScopeHandler::temp = false;
}};
}  // namespace

void ScopeHandler::Awake() {
  ins = this;
  toggleZoom = false;
  temp = false;
}

void ScopeHandler::Start() {
  if (!weaponBehaviorComponent) weaponBehaviorComponent = GetComponent<FpsWeapon>();
  if (!ironSights) ironSights = FindObjectOfType<IronSights>();
  if (IronSights* s = ironSights.get()) {
    // The scope owns the zoom; the aiming component only eases the view to it.
    s->zoomInput = false;
    WeapCameraObj = s->weaponCamera();
    player_ = s->GetComponent<FpsPlayer>();
  }
  if (FpsPlayer* p = player_.get()) baseSensitivity_ = p->lookSensitivity;
}

void ScopeHandler::SetWeaponCamera(bool on) {
  if (Camera* c = WeapCameraObj.get()) c->SetEnabled(on);
}

void ScopeHandler::SetOverlay(bool on) {
  if (GameObject* o = scopeImage.get()) o->SetActive(on);
}

void ScopeHandler::SetSlider(float v) {
  if (Slider* s = zoomSlider.get()) s->SetValue(v);
}

void ScopeHandler::Unzoom() {
  // A raise still under way must not bring the overlay up over the unzoomed view.
  CancelInvoke("Raise");
  SetWeaponCamera(true);
  SetOverlay(false);
  SetSlider(100);
}

bool ScopeHandler::scoped() const {
  GameObject* o = scopeImage.get();
  return toggleZoom && o && o->activeSelf();
}

void ScopeHandler::Update() {
  if (!showScope) return;
  IronSights* sights = ironSights.get();
  if (sights && sights->reloading) {
    toggleZoom = false;
    Unzoom();
  } else if (Input::GetButtonDown("Zoom")) {
    toggleZoom = !toggleZoom;
    temp = toggleZoom;
    if (!toggleZoom) {
      Unzoom();
    } else {
      Invoke("Raise", kRaiseTime, [this] {
        SetWeaponCamera(false);
        SetOverlay(true);
      });
    }
  }
  Slider* slider = zoomSlider.get();
  if (slider && toggleZoom) {
    float wheel = Input::mouseScrollDelta();
    // Away from the player narrows the view; the slider clamps at both ends.
    if (wheel != 0)
      slider->SetValue(slider->value() - wheel * kWheelShare * (slider->maxValue() - slider->minValue()));
  }
  float fov = (slider ? slider->value() : 100) * fovPerSliderUnit;
  if (FpsWeapon* w = weaponBehaviorComponent.get()) w->settings.zoomedFov = fov;
  if (sights) sights->zoomed = toggleZoom;
  // Scoped, the look speed is the scoped sensitivity (in place of the mouse's, which the input backend
  // applies to every motion) times the zoomed over the normal field of view, so a notch of zoom never
  // makes the reticle jumpier.
  if (FpsPlayer* p = player_.get(); p && baseSensitivity_ > 0) {
    float normal = sights ? std::max(1.0f, sights->normalFov) : 60.0f;
    const Config& c = Config::Current();
    float scoped = c.scopedSensitivity / std::max(0.01f, c.mouseSensitivity);
    p->lookSensitivity =
        toggleZoom ? baseSensitivity_ * scoped * std::clamp(fov / normal, 0.02f, 1.0f) : baseSensitivity_;
  }
}

void ScopeHandler::OnDisable() {
  if (FpsPlayer* p = player_.get(); p && baseSensitivity_ > 0) p->lookSensitivity = baseSensitivity_;
}

void ScopeHandler::HideScope() {
  if (temp) SetOverlay(false);
}

void ScopeHandler::ShowScope() {
  if (!showScope) return;
  if (temp) {
    SetOverlay(true);
  } else {
    SetWeaponCamera(true);
    SetOverlay(false);
    SetSlider(100);
  }
}

}  // namespace ls
