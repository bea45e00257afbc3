// Children side by side from the left, each at its own width.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ls {

class HorizontalLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Give every child the full inner height.
  bool childControlHeight = false;

 protected:
  Vec2 Arrange(Vec2 inner, const std::vector<RectTransform*>& children) override;
};

}  // namespace ls
