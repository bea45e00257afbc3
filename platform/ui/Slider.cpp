// Slider value rules and visuals.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace ls {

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
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Apply(float v, bool notify) {
  if (!std::isfinite(v)) return;
  float c = Constrain(v);
  bool changed = c != value_;
  value_ = c;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
  min_ = minValue;
  max_ = maxValue;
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
  if (r.w <= 0) return;
  SetNormalizedValue((p.x - r.x) / r.w);
}

void Slider::Awake() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = n;
  }
  if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = n;
}

}  // namespace ls
