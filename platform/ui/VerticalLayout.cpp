// Column placement.
#include "platform/ui/VerticalLayout.h"

namespace ls {

// Leaves the placing to the shared ArrangeLine, passing on spacing and the width choice.
Vec2 VerticalLayout::Arrange(Vec2 inner, const std::vector<RectTransform*>& children) {
  return ArrangeLine(inner, children, 1, spacing, childControlWidth);
}

}  // namespace ls
