// The root of an interface tree, and how the 1280x720 reference canvas scales to the window.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

using Color = Vec4;

class Canvas : public Component {
 public:
  // Higher draws on top and takes clicks first; equal orders stack in creation order.
  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};
  // 0 scales with the width, 1 with the height, in between a logarithmic blend of the two.
  float matchWidthOrHeight = 0.5f;

  // Window pixels per canvas pixel for a window of `screen` pixels.
  float ScaleFactor(Vec2 screen) const;
  // The canvas size in canvas pixels for that window: the reference size, stretched along the axis
  // that the blend does not follow.
  Vec2 CanvasSize(Vec2 screen) const;
  // The same for the current window (Display).
  Vec2 size() const;
  float scaleFactor() const;
  // The size of a canvas with the default settings in the current window.
  static Vec2 DefaultSize();
  // True when no ancestor carries a canvas, so this one decides order and size.
  bool isRootCanvas() const;
};

}  // namespace ls
