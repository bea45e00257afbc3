// Zoom state and the view's field of view.
#include "platform/fps/IronSights.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"

namespace ls {

// Keeps the player's view camera and eases its field of view between the normal and the active
// weapon's zoomed angle. Awake runs first: it takes the cameras and the normal angle that Update
// later returns to.
void IronSights::Awake() {
  if (auto* p = GetComponentInParent<FpsPlayer>()) {
    view_ = p->viewCamera();
    weaponCam_ = p->weaponCamera();
  }
  if (Camera* v = view_.get()) normalFov = v->fieldOfView;
}

void IronSights::Update() {
  FpsWeapon* w = weapon_.get();
  if (w) reloading = w->reloading();
  if (reloading) zoomed = false;
  if (zoomInput && !reloading && Input::GetButtonDown("Zoom")) zoomed = !zoomed;
  if (hideWeaponWhenZoomed)
    if (Camera* wc = weaponCam_.get()) wc->SetEnabled(!zoomed);
  Camera* v = view_.get();
  if (!v) return;
  float target = (zoomed && w) ? w->settings.zoomedFov : normalFov;
  // The cap at 1 keeps a long frame from overshooting. At 0.02 s, 12 * 0.02 = 0.24, so 60 heading
  // for 20 becomes 50.4.
  float k = std::min(1.0f, fovSpeed * Time::deltaTime());
  v->fieldOfView += (target - v->fieldOfView) * k;
  if (std::abs(target - v->fieldOfView) < 0.01f) v->fieldOfView = target;
}

}  // namespace ls
