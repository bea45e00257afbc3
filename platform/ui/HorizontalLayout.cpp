// Row placement.
#include "platform/ui/HorizontalLayout.h"

namespace ls {

// Runs the shared line placement along x and returns the space it took.
Vec2 HorizontalLayout::Arrange(Vec2 inner, const std::vector<RectTransform*>& children) {
  return ArrangeLine(inner, children, 0, spacing, childControlHeight);
}

}  // namespace ls
