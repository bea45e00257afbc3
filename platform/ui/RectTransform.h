// Anchored rectangle of a widget on the 1280x720 reference canvas (origin top left, y down).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // The overlap of two rectangles (empty, with zero size, when they do not meet).
  Rect Intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // pivot offset from the anchor point, in canvas pixels
  Vec2 sizeDelta{100, 100};     // size beyond the anchors' span

  // Anchored at one point of the parent with a fixed size.
  void SetAnchor(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
  // Stretched over the parent with margins (left, top, right, bottom).
  void SetStretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  // The rectangle in canvas pixels, given the parent's.
  Rect ComputeRect(const Rect& parent) const;
  // The rectangle in canvas pixels, walking up through the nearest ancestors that carry a rectangle
  // to the canvas (whose size is `canvasSize`, or the canvas's own size for the window).
  Rect WorldRect(Vec2 canvasSize) const;
  Rect WorldRect() const;
};

}  // namespace ls
