// Children one under another from the top, each at its own height.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ls {

class VerticalLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Give every child the full inner width.
  bool childControlWidth = false;

 protected:
  Vec2 Arrange(Vec2 inner, const std::vector<RectTransform*>& children) override;
};

}  // namespace ls
