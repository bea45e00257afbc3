// Anchor arithmetic of widgets.
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace ls {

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
  Vec2 min = pivotPos - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::WorldRect(Vec2 canvasSize) const {
  const Transform* parent = gameObject()->transform()->parent();
  RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  Rect p = parentRect ? parentRect->WorldRect(canvasSize) : Rect{0, 0, canvasSize.x, canvasSize.y};
  return ComputeRect(p);
}

}  // namespace ls
