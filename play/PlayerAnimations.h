// The reload pose: the weapon swings down and aside for the weapon's reload time and eases back.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;
class IronSights;
class WeaponsManager;

class PlayerAnimations : public Component {
 public:
  static inline const Vec3 kReloadOffset{0.04f, 0, -0.42f};
  static inline const Vec3 kReloadTurn{6.7f, -28, 345};

  // The object tagged "Weapon" when unset.
  Handle<GameObject> Weapon;
  Handle<WeaponsManager> WeaponsMngr;
  Vec3 DefaultPos{0};
  Vec3 DefaultRot{0};
  Vec3 ReloadPos{0};
  Vec3 ReloadRot{0};
  bool TweenToReloadPos = false;
  float CameraMoveSmooth = 8;
  // When set, every reload of the player's weapon starts the pose.
  bool followWeaponReload = true;

  void Reload();
  void ToNormal();

  // First frame: finds the weapon and the managers, takes the default pose and the reload pose.
  void Start() override;
  // Every frame: eases the weapon toward the pose it should be in.
  void Update() override;

 private:
  Handle<IronSights> sights_;
  bool wasReloading_ = false;
};

}  // namespace ls
