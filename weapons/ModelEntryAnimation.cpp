// Entry swing of display models.
#include "weapons/ModelEntryAnimation.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace ls {

// Derives every frame of the swing from the rest pose saved in Awake, so replays never drift, but
// Play needs Awake to have run.
void ModelEntryAnimation::Awake() {
  restRotation_ = transform()->localRotation;
  restScale_ = transform()->localScale;
}

void ModelEntryAnimation::Play() {
  elapsed_ = 0;
  playing_ = true;
  Apply(0);
}

void ModelEntryAnimation::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  float t = duration > 0 ? math::Clamp01(elapsed_ / duration) : 1;
  Apply(t);
  if (t >= 1) playing_ = false;
}

void ModelEntryAnimation::Apply(float t) {
  // Cubic ease-out: at t = 0.5 ease is 0.875, which leaves a -40 degree yaw at -5.
  float ease = 1 - (1 - t) * (1 - t) * (1 - t);
  transform()->localRotation = restRotation_ * math::Euler(0, startYaw * (1 - ease), 0);
  transform()->localScale = restScale_ * (startScale + (1 - startScale) * ease);
}

}  // namespace ls
