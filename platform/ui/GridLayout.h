// Children in rows of equal cells, left to right then down.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ls {

class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  // Cells per row; 0 fits as many as the inner width holds (at least one).
  int columns = 0;

  int ColumnsFor(float innerWidth) const;

 protected:
  Vec2 Arrange(Vec2 inner, const std::vector<RectTransform*>& children) override;
};

}  // namespace ls
