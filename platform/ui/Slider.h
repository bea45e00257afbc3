// A value between a minimum and a maximum, shown as a fill and a handle and changed by dragging.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ls {

// Which way the value grows along the slider's rectangle.
enum class SliderDirection { LeftToRight, TopToBottom, BottomToTop };

class Slider : public Component {
 public:
  bool interactable = true;
  // Set before the first frame; the fill and handle move along this direction.
  SliderDirection direction = SliderDirection::LeftToRight;
  // Raised with the new value after every change that moved it.
  Event<float> onValueChanged;
  // Optional visuals: the fill's far edge and the handle's centre follow the value.
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float value() const { return value_; }
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;

  // Each keeps the value in range (and whole when asked) and notifies if that moved it.
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool whole);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float n);
  // Dragging: the value under a canvas point along the slider's own rectangle, in its direction.
  void SetValueFromPoint(Vec2 canvasPoint);
  bool CanInteract() const { return interactable && isActiveAndEnabled(); }

  // Once, when created: places the fill and handle.
  void Awake() override;

 private:
  float Constrain(float v) const;
  void Apply(float v, bool notify);
  void UpdateVisuals();

  float min_ = 0, max_ = 1;
  bool whole_ = false;
  float value_ = 0;
};

}  // namespace ls
