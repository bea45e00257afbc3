// A picture drawn over the 3D view and under the interface (the scope picture).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class ScreenOverlay : public Component {
 public:
  std::string texture = "scope";  // of the texture library
  Vec4 color{1, 1, 1, 1};
  // Keep the picture square and centred, filling the bars at the sides with `barColor`.
  bool preserveAspect = true;
  Vec4 barColor{0, 0, 0, 1};
  // Higher draws later when several are on.
  int order = 0;
};

}  // namespace ls
