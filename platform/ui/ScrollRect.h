// A viewport onto a larger content rectangle, scrolled by the wheel or by dragging; it clips what
// lies outside it, for drawing and for clicks.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ls {

class ScrollRect : public Component {
 public:
  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 40;  // canvas pixels per wheel step
  Event<Vec2> onValueChanged;

  // Moves the content by `delta` canvas pixels (positive y shows what lies further down), kept so
  // the content never leaves a gap at either end.
  void ScrollBy(Vec2 delta);
  void ScrollWheel(float steps) { ScrollBy({0, -steps * scrollSensitivity}); }
  // 0 at the top (or left), 1 at the bottom (or right); 0 when the content fits.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 n);
  // Pulls the content back in range after it changed size.
  void Clamp();
  Rect ViewportRect() const;
};

}  // namespace ls
