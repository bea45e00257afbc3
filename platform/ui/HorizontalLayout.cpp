// Row placement.
#include "platform/ui/HorizontalLayout.h"

#include <algorithm>

namespace ls {

Vec2 HorizontalLayout::Arrange(Vec2 inner, const std::vector<RectTransform*>& children) {
  Vec2 used{0, 0};
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 s = children[i]->sizeDelta;
    if (childControlHeight) s.y = inner.y;
    used.x += s.x + (i > 0 ? spacing : 0);
    used.y = std::max(used.y, s.y);
  }
  Vec2 off = AlignOffset(inner, used);
  float x = off.x;
  for (RectTransform* c : children) {
    Vec2 s = c->sizeDelta;
    if (childControlHeight) s.y = inner.y;
    float y = AlignOffset(inner, {used.x, s.y}).y;
    Place(c, {x, y}, s);
    x += s.x + spacing;
  }
  return used;
}

}  // namespace ls
