// The root of an interface tree, and how the 1280x720 reference canvas scales to the window.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

using Color = Vec4;
struct Rect;

class Canvas : public Component {
 public:
  // Higher draws on top and takes clicks first; equal orders stack in creation order.
  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};
  // A screen laid out as one block on the reference canvas: its children anchored at a point (not
  // stretched) are placed in a reference-sized rectangle centred in the canvas, so on a wider or taller
  // window the block stays together in the middle; stretched children still span the whole canvas.
  bool centreContent = false;

  // Window pixels per canvas pixel for a window of `screen` pixels: the reference canvas fits the
  // window whole, so the canvas only ever grows past 1280x720 along one axis (wider at 21:9, taller
  // at 4:3) and nothing laid out on the reference canvas can fall outside the window.
  float ScaleFactor(Vec2 screen) const;
  // The canvas size in canvas pixels for that window: at least the reference size on both axes.
  Vec2 CanvasSize(Vec2 screen) const;
  // The same for the current window (Display).
  Vec2 size() const;
  float scaleFactor() const;
  // The size of a canvas with the default settings in the current window.
  static Vec2 DefaultSize();
  // The rectangle a child of this canvas is anchored in, for a canvas rectangle `full`.
  Rect ChildFrame(const Rect& full, bool pointAnchored) const;
  // True when no ancestor carries a canvas, so this one decides order and size.
  bool isRootCanvas() const;
};

}  // namespace ls
