// Grid placement.
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace ls {

// Derives a column count, then puts child i at column i % cols and row i / cols of a block aligned
// as a whole. One spacing is added to the width because n cells have only n - 1 gaps: 320 wide
// with 100 cells and 10 spacing gives 330 / 110 = 3.
int GridLayout::ColumnsFor(float innerWidth) const {
  if (columns > 0) return columns;
  if (cellSize.x + spacing.x <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
}

Vec2 GridLayout::Arrange(Vec2 inner, const std::vector<RectTransform*>& children) {
  int n = static_cast<int>(children.size());
  int cols = ColumnsFor(inner.x);
  int usedCols = std::min(cols, n);
  // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  Vec2 used{usedCols > 0 ? usedCols * cellSize.x + (usedCols - 1) * spacing.x : 0,
            rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0};
  Vec2 off = AlignOffset(inner, used);
  for (int i = 0; i < n; ++i) {
    int cx = i % cols, cy = i / cols;
    Place(children[i], off + Vec2(cx * (cellSize.x + spacing.x), cy * (cellSize.y + spacing.y)), cellSize);
  }
  return used;
}

}  // namespace ls
