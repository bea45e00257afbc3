// The player's aiming component: zoom on "Zoom", the view's field of view eased between the normal
// and the active weapon's zoomed one, the weapon camera, and the reloading flag of the active weapon.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Camera;
class FpsWeapon;

class IronSights : public Component {
 public:
  // True while the active weapon reloads; kept by the weapon.
  bool reloading = false;
  bool zoomed = false;
  // "Zoom" toggles the zoom; off leaves zooming to the game.
  bool zoomInput = true;
  float normalFov = 60;
  float fovSpeed = 12;  // how fast the view eases to its target, per second
  // Stop drawing the weapon model while zoomed (for scenes without a scope overlay of their own).
  bool hideWeaponWhenZoomed = false;

  Camera* viewCamera() const { return view_.get(); }
  Camera* weaponCamera() const { return weaponCam_.get(); }
  FpsWeapon* activeWeapon() const { return weapon_.get(); }
  void SetActiveWeapon(FpsWeapon* w) { weapon_ = w; }

  // Takes the player's cameras.
  void Awake() override;
  // Every frame: zoom input, field of view.
  void Update() override;

 private:
  Handle<Camera> view_;
  Handle<Camera> weaponCam_;
  Handle<FpsWeapon> weapon_;
};

}  // namespace ls
