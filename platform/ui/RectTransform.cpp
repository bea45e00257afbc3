// Anchor arithmetic of widgets.
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"

namespace ls {

// Turns anchors, pivot, offset and size into a rectangle in canvas pixels. The setters only store
// values; WorldRect climbs to the nearest ancestor with a rectangle or a root canvas, recursing
// until a canvas-sized frame is reached, and ComputeRect applies each level on the way back.
// Nothing is cached, so a changed ancestor shows in the next call.
void RectTransform::SetAnchor(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotPoint;
}

void RectTransform::SetStretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Margins 10 left and 30 right give sizeDelta.x -40 and offset -10: in a parent 200 wide the
  // width is 160, the centre 90 and the left edge 10.
  sizeDelta = {-(left + right), -(top + bottom)};
  anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

Rect RectTransform::ComputeRect(const Rect& p) const {
  Vec2 pMin{p.x, p.y};
  Vec2 pSize{p.w, p.h};
  Vec2 aMin = pMin + anchorMin * pSize;
  Vec2 aMax = pMin + anchorMax * pSize;
  Vec2 size = (aMax - aMin) + sizeDelta;
  Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
  // Extra size spreads around the pivot: pivot 0 grows right and down, 0.5 grows both ways
  // equally.
  Vec2 min = pivotPos - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 < x0 || y1 < y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::WorldRect(Vec2 canvasSize) const {
  if (auto* own = gameObject()->GetComponent<Canvas>(); own && own->isRootCanvas())
    return {0, 0, canvasSize.x, canvasSize.y};
  for (const Transform* t = gameObject()->transform()->parent(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    // A root canvas spans the whole canvas whatever rectangle it carries.
    if (auto* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) {
      Rect full{0, 0, canvasSize.x, canvasSize.y};
      // Only a direct child of the canvas gets the special frame; deeper objects reached here use
      // the full canvas.
      return ComputeRect(
          t == gameObject()->transform()->parent() ? c->ChildFrame(full, anchorMin == anchorMax) : full);
    }
    if (auto* rt = go->GetComponent<RectTransform>()) return ComputeRect(rt->WorldRect(canvasSize));
  }
  return ComputeRect(Rect{0, 0, canvasSize.x, canvasSize.y});
}

Rect RectTransform::WorldRect() const {
  // The search starts at this object, so a root canvas finds its own size.
  for (const Transform* t = gameObject()->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas())
      return WorldRect(c->size());
  return WorldRect(Canvas::DefaultSize());
}

}  // namespace ls
