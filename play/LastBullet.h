// Makes a shot visible: spawns a bullet object at the centre of the player's view, pointing where
// the view points with a little random spread, and a muzzle flash at the weapon's muzzle.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class Camera;
class GameObject;

class LastBullet : public Component {
 public:
  std::string Bullets;       // the bullet object template; without it FinalBullet does nothing
  float LifeTimeBullet = 5;  // seconds of scaled time
  Handle<GameObject> MuzzlePoint;
  std::string MuzzleFX;  // the muzzle-flash template
  Handle<Camera> NormalCamera;
  int Spread = 0;     // thousandths of the view direction
  Vec2 Offset{0, 0};  // fixed aim offset, same unit

  // A whole number drawn uniformly from [lo, hi]; replaceable so tests can see the draws.
  std::function<int(int lo, int hi)> randomRange;

  // For the scene's controls and animations; returns the bullet object (null without a template).
  GameObject* FinalBullet();

 private:
  int Draw();
  std::mt19937 rng_{std::random_device{}()};
};

}  // namespace ls
