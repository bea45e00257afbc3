// The scope: "Zoom" turns the scoped view on (after a short raise of the weapon) and off, a slider
// sets the zoomed field of view, and a reload always ends the zoom.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Camera;
class FpsPlayer;
class FpsWeapon;
class GameObject;
class IronSights;
class Slider;

class ScopeHandler : public Component {
 public:
  static inline Handle<ScopeHandler> ins;
  static inline bool toggleZoom = false;
  // The zoom last chosen with "Zoom"; a reload does not clear it.
  static inline bool temp = false;
  // The delay from pressing "Zoom" to the scoped view, in seconds of game time.
  static constexpr double kRaiseTime = 0.2;
  // Share of the slider's range that one notch of the mouse wheel moves while zoomed.
  static constexpr float kWheelShare = 1.0f / 8;

  bool showScope = true;
  // Degrees of zoomed view per slider unit: the slider's 100 is the scope's widest view.
  float fovPerSliderUnit = 0.3f;
  Handle<GameObject> scopeImage;
  Handle<Slider> zoomSlider;
  Handle<FpsWeapon> weaponBehaviorComponent;
  Handle<IronSights> ironSights;
  Handle<Camera> WeapCameraObj;

  // Restores or hides the overlay around the bullet camera and after a kill.
  void ShowScope();
  void HideScope();
  // The scoped view is up: overlay shown, weapon camera off.
  bool scoped() const;

  // Once, when created: records the instance and clears both zoom flags.
  void Awake() override;
  // First frame: takes the weapon on this object, the aiming component and its weapon camera.
  void Start() override;
  // Every frame while this weapon has a scope: reload, "Zoom", wheel, field of view, sensitivity.
  void Update() override;
  void OnDisable() override;

 private:
  void Unzoom();
  void SetWeaponCamera(bool on);
  void SetOverlay(bool on);
  void SetSlider(float v);
  float baseSensitivity_ = -1;
  Handle<FpsPlayer> player_;
};

}  // namespace ls
