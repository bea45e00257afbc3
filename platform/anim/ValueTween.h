// A value animation with an id: position, rotation (Euler degrees), scale or colour of its own
// object, from one value to another over a duration, played forward or backward in game time.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;

enum class TweenProperty { LocalPosition, LocalRotation, LocalScale, Color };
enum class TweenEase { Linear, InOutQuad, OutQuad };

class ValueTween : public Component {
 public:
  std::string id;
  TweenProperty property = TweenProperty::LocalPosition;
  Vec4 from{0};
  Vec4 to{0};
  float duration = 1;  // seconds of game time
  float delay = 0;
  TweenEase ease = TweenEase::Linear;
  bool autoPlay = false;  // plays forward when first enabled
  // Forward then backward for ever.
  bool yoyo = false;

  void PlayForward();
  void PlayBackward();
  // Back to the start value, stopped.
  void Rewind();
  bool isPlaying() const { return playing_; }
  // 0 at `from`, 1 at `to`.
  float position() const { return t_; }

  // Plays every tween of `object` with this id; returns how many.
  static int PlayForwardById(GameObject* object, std::string_view id);
  static int PlayBackwardById(GameObject* object, std::string_view id);

  void Start() override;
  // Every frame while playing: moves the position and applies the value.
  void Update() override;

 private:
  void Apply();
  float t_ = 0;
  float waited_ = 0;
  int direction_ = 1;
  bool playing_ = false;
};

}  // namespace ls
