// The bullet camera: freezes the game and films a bullet from the muzzle to its target in real time,
// then restores the game. Also carries the final-kill flags the mission controller reads.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class Camera;
class GameObject;

class ShootBullet : public Component {
 public:
  static inline Handle<ShootBullet> ins;
  // The last counted enemy died with the final-kill mode on.
  static inline bool lastEnemy = false;
  // Bullet speed of the film, units per real second.
  static constexpr float kBulletSpeed = 10;
  static constexpr const char* kTemplate = "BulletNew2";

  bool isActivateLastBullet = false;
  Handle<GameObject> bulletinitPos;
  Handle<Camera> BulletCam;
  Handle<GameObject> Bullet;
  Handle<GameObject> Model;
  bool IsFired = false;
  int State = 0;  // 0 not fired, 1 hold, 2 flight, 3 finished
  float StartTime = 0;
  Vec3 BulletInitialPos{0};
  Vec3 StartPos{0};
  Vec3 TargetPos{0};
  float Distance = 0;
  float StartToTargetTime = 0;
  int StatNew = 0;
  // When set, the finish also switches BulletCam off and then calls this (the filmed final kill).
  std::function<void()> finished;

  void FireBullet(Vec3 StartPosition, Vec3 TargetPosition, Quat Rot);
  void FireBulletNew(Vec3 StartPosition, Vec3 TargetPosition, Quat Rot);
  bool flying() const { return IsFired && (State == 1 || State == 2); }

  // Once, when created: records the instance and clears lastEnemy.
  void Awake() override;
  // Every frame while fired: the hold and flight phases, in real time.
  void Update() override;

 private:
  void Finish();
  bool SpawnBullet(Vec3 position, Quat rotation);
};

}  // namespace ls
