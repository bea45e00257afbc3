// A weapon of the player: the aim ray from the view centre each frame it handles firing, firing on
// "Fire" (or by itself when the game's fire-decision hook says so) at its fire rate in game time,
// clip and reserve, reloading on "Reload" or an empty clip, damage to hit zones, recoil and effects.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/fps/HitEffects.h"
#include "platform/fps/HitZone.h"
#include "platform/fps/WeaponSettings.h"
#include "platform/physics/RaycastHit.h"

namespace ls {

class FpsPlayer;
class IronSights;

class FpsWeapon : public Component {
 public:
  WeaponSettings settings;
  // Ammunition now: in the clip and in reserve.
  int clip = 0;
  int reserve = 0;

  // Asked every frame the weapon handles firing, with this frame's aim-ray hit (null for none):
  // true fires one shot by itself, as a press of "Fire" would (fire rate, ammunition and reloading
  // still apply).
  std::function<bool(const RaycastHit*)> fireDecision;
  // Asked in the same frames: false leaves the "Fire" button unread this frame. Unset reads it.
  std::function<bool(const RaycastHit*)> fireButtonAllowed;

  // Raised for each shot: the hit when the ray found something.
  Event<const RaycastHit*> fired;
  // Raised when a shot or strike counted on an enemy: the zone it struck and whether it killed.
  Event<HitZoneKind, bool> struck;

  bool reloading() const { return reloading_; }
  // Seconds of game time when the current reload began.
  double reloadStartedAt() const { return reloadStart_; }
  bool meleeActive() const { return meleeActive_; }
  int shotsFired() const { return shots_; }
  // How far the bolt is drawn back after the last shot, 0 home to 1 fully back; it cycles in game time
  // from a moment after each shot.
  float boltTravel() const { return boltTravel_; }
  // Seconds of game time the bolt takes to cycle after a shot.
  double boltCycleTime() const;
  // This frame's aim ray.
  bool aimHit(RaycastHit& out) const;
  const RaycastHit* currentHit() const { return hasHit_ ? &hit_ : nullptr; }

  // Starts a reload if the clip is not full and the reserve has rounds; true when it started.
  bool Reload();
  // A strike of a melee weapon (or a rifle butt) at what the aim ray touches within melee range.
  bool Melee();
  // Fills clip and reserve from the settings.
  void ResetAmmo();

  // What a round that struck scenery looks like where it landed; the game tells it per hit. Unset is
  // stone.
  std::function<ImpactSurface(const RaycastHit&)> impactSurface;

  // Builds a weapon object (tagged "Weapon", on the weapon layer, with a code-made rifle model and a
  // "Muzzle" point) under the player's view; `color` is the receiver's and magazine's finish.
  static FpsWeapon* Build(FpsPlayer* player, const WeaponSettings& settings,
                          Vec4 color = Vec4(0.2f, 0.2f, 0.22f, 1));

  // The weapon model's muzzle, for effects.
  Transform* muzzle() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Every frame while it is the active weapon: aim ray, reload timer, firing.
  void Update() override;

 private:
  bool CastAim();
  bool CanShoot() const;
  void Shoot(double at);
  void FinishReload();
  void BeginReload(double at);
  void ApplyHit(const RaycastHit& hit, float damage);

  Handle<FpsPlayer> player_;
  Handle<IronSights> sights_;
  RaycastHit hit_;
  bool hasHit_ = false;
  bool reloading_ = false;
  double reloadStart_ = 0;
  double nextShot_ = -1e9;
  bool wanting_ = false;
  bool meleeActive_ = false;
  double meleeEnd_ = 0;
  int shots_ = 0;
  void CycleBolt(double now);

  Vec3 restPos_{0};
  Quat restRot_{1, 0, 0, 0};
  float kick_ = 0;
  double lastShot_ = -1e9;
  bool caseOut_ = true;
  float boltTravel_ = 0;
  Vec3 boltRest_{0};
};

}  // namespace ls
