// Column placement.
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

namespace ls {

Vec2 VerticalLayout::Arrange(Vec2 inner, const std::vector<RectTransform*>& children) {
  Vec2 used{0, 0};
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 s = children[i]->sizeDelta;
    if (childControlWidth) s.x = inner.x;
    used.y += s.y + (i > 0 ? spacing : 0);
    used.x = std::max(used.x, s.x);
  }
  Vec2 off = AlignOffset(inner, used);
  float y = off.y;
  for (RectTransform* c : children) {
    Vec2 s = c->sizeDelta;
    if (childControlWidth) s.x = inner.x;
    float x = AlignOffset(inner, {s.x, used.y}).x;
    Place(c, {x, y}, s);
    y += s.y + spacing;
  }
  return used;
}

}  // namespace ls
