// Scrolling arithmetic in canvas pixels.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace ls {
namespace {

// How far the content may move from the viewport's top-left, per axis.
float Range(float content, float viewport) { return std::max(0.0f, content - viewport); }

}  // namespace

// Scrolls by moving the content's anchoredPosition while the viewport stays put. Both rectangles
// are measured in canvas pixels, and a scroll ends in Clamp before the position is reported. The
// position is a fraction of the overhang, the content size less the viewport size.
Rect ScrollRect::ViewportRect() const {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  return rt ? rt->WorldRect() : Rect{};
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content.get();
  if (!c) return {0, 0};
  Rect v = ViewportRect(), r = c->WorldRect();
  float rx = Range(r.w, v.w), ry = Range(r.h, v.h);
  // With a viewport 200 high at y 0 and content 500 high at y -150, the result is 150 / 300 = 0.5.
  return {rx > 0 ? std::clamp((v.x - r.x) / rx, 0.0f, 1.0f) : 0.0f,
          ry > 0 ? std::clamp((v.y - r.y) / ry, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(n.x) || !std::isfinite(n.y)) return;
  Rect v = ViewportRect(), r = c->WorldRect();
  Vec2 target{v.x - std::clamp(n.x, 0.0f, 1.0f) * Range(r.w, v.w),
              v.y - std::clamp(n.y, 0.0f, 1.0f) * Range(r.h, v.h)};
  // Applies a difference because anchoredPosition is relative to the content's anchor, while the
  // target is in canvas pixels.
  Vec2 move{horizontal ? target.x - r.x : 0, vertical ? target.y - r.y : 0};
  c->anchoredPosition += move;
  Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 delta) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  Vec2 before = normalizedPosition();
  // Subtracted, since showing what lies further along means moving the content back.
  if (horizontal) c->anchoredPosition.x -= delta.x;
  if (vertical) c->anchoredPosition.y -= delta.y;
  Clamp();
  Vec2 after = normalizedPosition();
  // Scrolling on at an end is undone by Clamp and raises no event.
  if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::Clamp() {
  RectTransform* c = content.get();
  if (!c) return;
  Rect v = ViewportRect(), r = c->WorldRect();
  // The content's top-left may sit between (viewport - range) and the viewport's own top-left.
  float minX = v.x - Range(r.w, v.w), minY = v.y - Range(r.h, v.h);
  // Content that fits has no range, so both limits meet and it snaps to the viewport's top left.
  float nx = std::clamp(r.x, minX, v.x), ny = std::clamp(r.y, minY, v.y);
  c->anchoredPosition += Vec2(horizontal ? nx - r.x : 0, vertical ? ny - r.y : 0);
}

}  // namespace ls
