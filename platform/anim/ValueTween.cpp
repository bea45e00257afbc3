// Value tweens: the eased position between `from` and `to` applied to one property.
#include "platform/anim/ValueTween.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ls {

// Play calls set a direction, clear the waited time and raise the playing flag, but move nothing
// themselves. Update then carries the normalised position t_ towards 1 or 0, and Apply eases it
// and writes the blended value to the object. Since t_ is kept between calls, a tween turned round
// at 0.3 goes on from 0.3 instead of jumping to an end.
void ValueTween::PlayForward() {
  direction_ = 1;
  waited_ = 0;
  playing_ = true;
}

void ValueTween::PlayBackward() {
  direction_ = -1;
  waited_ = 0;
  playing_ = true;
}

// Writes `from` at once, even if the tween has not played yet, since the eases map 0 to 0.
void ValueTween::Rewind() {
  playing_ = false;
  t_ = 0;
  Apply();
}

int ValueTween::PlayForwardById(GameObject* object, std::string_view tweenId) {
  if (!object) return 0;
  int n = 0;
  for (ValueTween* t : object->GetComponents<ValueTween>())
    if (t->id == tweenId) {
      t->PlayForward();
      ++n;
    }
  return n;
}

int ValueTween::PlayBackwardById(GameObject* object, std::string_view tweenId) {
  if (!object) return 0;
  int n = 0;
  for (ValueTween* t : object->GetComponents<ValueTween>())
    if (t->id == tweenId) {
      t->PlayBackward();
      ++n;
    }
  return n;
}

void ValueTween::Start() {
  if (autoPlay) PlayForward();
}

void ValueTween::Update() {
  if (!playing_) return;
  float dt = Time::deltaTime();
  if (waited_ < delay) {
    waited_ += dt;
    if (waited_ < delay) return;
    // The frame that ends the delay moves by its excess: delay 0.5 with waited_ at 0.51 leaves a
    // dt of 0.01.
    dt = waited_ - delay;
  }
  // A zero or negative duration finishes in one step and is not divided by.
  float step = duration > 0 ? dt / duration : 1.0f;
  t_ = std::clamp(t_ + direction_ * step, 0.0f, 1.0f);
  Apply();
  if ((direction_ > 0 && t_ >= 1) || (direction_ < 0 && t_ <= 0)) {
    if (yoyo) {
      // waited_ is left as it is, so the delay is not repeated at each turn.
      direction_ = -direction_;
    } else {
      playing_ = false;
    }
  }
}

void ValueTween::Apply() {
  float e = t_;
  switch (ease) {
    case TweenEase::Linear: break;
    case TweenEase::OutQuad: e = 1 - (1 - t_) * (1 - t_); break;
    // The halves meet at 0.5: t_ 0.25 gives 0.125, and 0.75 gives 0.875.
    case TweenEase::InOutQuad: e = t_ < 0.5f ? 2 * t_ * t_ : 1 - 2 * (1 - t_) * (1 - t_); break;
  }
  Vec4 v = glm::mix(from, to, e);
  Transform* tr = transform();
  switch (property) {
    case TweenProperty::LocalPosition: tr->localPosition = Vec3(v); break;
    case TweenProperty::LocalScale: tr->localScale = Vec3(v); break;
    case TweenProperty::LocalRotation: tr->localRotation = math::Euler(Vec3(v)); break;
    case TweenProperty::Color:
      if (auto* mr = GetComponent<MeshRenderer>()) mr->material.color = v;
      if (auto* img = GetComponent<Image>()) img->color = v;
      if (auto* txt = GetComponent<Text>()) txt->color = v;
      break;
  }
}

}  // namespace ls
