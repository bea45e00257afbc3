// The mission's heads-up display: hit points, ammunition and reload, the red flash and an arrow toward
// the shooter on a hit taken, a hit marker (its own for a head shot) with its sound on a hit given,
// the kill confirmation, the goal banner when play starts, the breath meter and the auto-fire state.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"
#include "platform/fps/HitZone.h"

namespace ls {

class FpsPlayer;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class WeaponOrder;
class WeaponStability;

class MissionHud : public Component {
 public:
  static inline Handle<MissionHud> ins;
  // How long each cue stays, in real seconds (they must read in slow motion and in the frozen film).
  static constexpr float kFlashTime = 0.4f;
  static constexpr float kArrowTime = 1.5f;
  static constexpr float kMarkerTime = 0.3f;
  static constexpr float kKillTime = 1.6f;
  static constexpr float kGoalTime = 4.0f;
  static constexpr const char* kBodyMarkerClip = "hit_marker";
  static constexpr const char* kHeadMarkerClip = "hit_marker_head";

  // The HUD's root, Canvas/Hud; shown while the in-play controls are.
  Handle<GameObject> root;
  Handle<GameObject> controls;
  Handle<Text> health;
  Handle<Image> healthFill;
  Handle<Text> ammo;
  Handle<GameObject> reload;
  Handle<Image> reloadFill;
  Handle<GameObject> outOfAmmo;
  Handle<GameObject> hitFlash;
  Handle<GameObject> hitArrow;
  Handle<Text> hitArrowText;
  Handle<GameObject> hitMarker;
  Handle<GameObject> headMarker;
  Handle<GameObject> kill;
  Handle<Text> killText;
  Handle<GameObject> goal;
  Handle<Text> goalText;
  Handle<GameObject> breath;
  Handle<Image> breathFill;
  Handle<GameObject> autoFire;
  Handle<FpsPlayer> player;
  Handle<WeaponOrder> weapons;
  Handle<WeaponStability> stability;

  // The goal banner, for kGoalTime from now.
  void ShowGoal(const std::string& text);
  // What each cue reacts to; also the way in for tests.
  void OnHitTaken(std::optional<Vec3> from);
  void OnHitGiven(HitZoneKind zone, bool killed);

  // "100": hit points as a whole number, never below 0 and never 0 while alive.
  static std::string HealthText(float hitPoints);
  // "5 / 30".
  static std::string AmmoText(int clip, int reserve);
  // Where a shooter `bearing` degrees clockwise from the view's heading stands: "ahead", "right",
  // "behind left", ... (the label under the shooter's mark on the ring).
  static std::string DirectionName(float bearingDegrees);

  // Once, when created: records the instance.
  void Awake() override;
  // First frame: follows the player's hits and every weapon's strikes.
  void Start() override;
  // Every frame: the texts, bars and the cues' timers in real time.
  void Update() override;
  void OnDestroy() override;

 private:
  void Follow();
  float now() const;
  float flashUntil_ = -1, arrowUntil_ = -1, markerUntil_ = -1, killUntil_ = -1, goalUntil_ = -1;
  std::optional<Vec3> shooter_;
  bool following_ = false;
};

}  // namespace ls
