// Base of the layouts: places the active children of its object in order, inside its padding.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ls {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  // Where the children sit when they do not fill the space.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Resize this object to hold its children (a scrolling list's content).
  bool fitContentWidth = false;
  bool fitContentHeight = false;

  // Places the children now; UiEvents and the renderer do this before they read rectangles.
  void Rebuild();
  // Every active layout, innermost first, so fitted children are sized before their parents.
  static void RebuildAll();
  Vec2 contentSize() const { return contentSize_; }

 protected:
  // Places `children` inside `inner` (this object's rectangle less the padding) in this object's own
  // coordinates (top-left at 0,0), returning the space the children take, padding excluded.
  virtual Vec2 Arrange(Vec2 inner, const std::vector<RectTransform*>& children) = 0;
  // Puts a child's top-left corner at `pos` (relative to this object's top-left) with `size`.
  static void Place(RectTransform* child, Vec2 pos, Vec2 size);
  // Offset of a block of `used` inside `avail` for the alignment.
  Vec2 AlignOffset(Vec2 avail, Vec2 used) const;
  // Places `children` one after another along `axis` (0: left to right, 1: top to bottom), `spacing`
  // apart, each aligned on its own across the line; with `fillAcross` each takes the whole inner
  // extent across. Returns the space the line takes.
  Vec2 ArrangeLine(Vec2 inner, const std::vector<RectTransform*>& children, int axis, float spacing,
                   bool fillAcross) const;

 private:
  Vec2 contentSize_{0, 0};
};

}  // namespace ls
