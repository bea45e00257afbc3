// Moves a short-lived effect in game time: drift with gravity and drag, growth, and a fade of its
// colour's alpha to nothing over its life. The effect's own Destroy ends it; this only animates.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class EffectMotion : public Component {
 public:
  Vec3 velocity{0};
  float gravity = 0;  // metres a second squared, downwards
  float drag = 0;     // share of the speed lost each second
  float growth = 0;   // the scale rises by this share of its start each second
  float life = 1;     // seconds over which the alpha fades from its start to zero
  bool fade = true;

  // Reads the start scale and alpha; call after setting the object up.
  void Start() override;
  void Update() override;

 private:
  Vec3 startScale_{1};
  float startAlpha_ = 1;
  double born_ = 0;
};

}  // namespace ls
