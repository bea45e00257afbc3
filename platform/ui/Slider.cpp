// Slider value rules and visuals.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace ls {

// Keeps a value inside a range and mirrors it in the fill and handle anchors. The setters pass
// through Apply, which drops non-finite input, constrains the value, updates the visuals and then
// notifies if it changed. Pointer positions become a 0 to 1 fraction first. The bounds may be
// given in reverse order, and a whole-number range with no integer in it falls back to its lower
// bound: 0.6 in 0.2 to 0.8 rounds to 1, floors to 0 and ends at 0.2.
float Slider::Constrain(float v) const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) {
    v = std::round(v);
    // Rounding may leave a fractional range; stay inside it.
    if (v < lo) v = std::ceil(lo);
    if (v > hi) v = std::floor(hi);
    if (v < lo || v > hi) v = lo;
  }
  return v;
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // Reversed bounds work because both signs flip: 8 in a range from 10 to 0 gives -2 / -10 = 0.2.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Apply(float v, bool notify) {
  if (!std::isfinite(v)) return;
  float c = Constrain(v);
  bool changed = c != value_;
  value_ = c;
  // Runs even for an unchanged value, since a new range alters its fraction.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
  min_ = minValue;
  max_ = maxValue;
  // Fits the held value into the new range, notifying if that moved it.
  Apply(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Apply(value_, true);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::SetNormalizedValue(float n) {
  if (!std::isfinite(n)) return;
  Apply(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f), true);
}

void Slider::SetValueFromPoint(Vec2 p) {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->WorldRect();
  switch (direction) {
    case SliderDirection::LeftToRight:
      if (r.w > 0) SetNormalizedValue((p.x - r.x) / r.w);
      break;
    case SliderDirection::TopToBottom:
      if (r.h > 0) SetNormalizedValue((p.y - r.y) / r.h);
      break;
    case SliderDirection::BottomToTop:
      // Canvas y grows downwards, so the fraction is flipped to give 1 at the top edge.
      if (r.h > 0) SetNormalizedValue(1 - (p.y - r.y) / r.h);
      break;
  }
}

void Slider::Awake() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  RectTransform* f = fillRect.get();
  RectTransform* h = handleRect.get();
  switch (direction) {
    case SliderDirection::LeftToRight:
      // Only the anchors along the sliding axis change; offsets, sizes and the other axis keep
      // their setup.
      if (f) f->anchorMin.x = 0, f->anchorMax.x = n;
      if (h) h->anchorMin.x = h->anchorMax.x = n;
      break;
    case SliderDirection::TopToBottom:
      if (f) f->anchorMin.y = 0, f->anchorMax.y = n;
      if (h) h->anchorMin.y = h->anchorMax.y = n;
      break;
    case SliderDirection::BottomToTop:
      // The fill grows up from the bottom edge: at 0.25 it spans from 0.75 to 1.
      if (f) f->anchorMin.y = 1 - n, f->anchorMax.y = 1;
      if (h) h->anchorMin.y = h->anchorMax.y = 1 - n;
      break;
  }
}

}  // namespace ls
