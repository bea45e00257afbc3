// The display model's entry: it swings in and settles at its rest pose, played again on each skin change.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class ModelEntryAnimation : public Component {
 public:
  float duration = 0.4f;     // seconds of game time
  float startYaw = -40;      // degrees away from rest when it begins
  float startScale = 0.85f;  // of the rest scale

  void Play();
  bool playing() const { return playing_; }

  // When the model is created: remembers the rest pose the template gave it.
  void Awake() override;
  void Update() override;

 private:
  void Apply(float t);
  Quat restRotation_{1, 0, 0, 0};
  Vec3 restScale_{1, 1, 1};
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace ls
