// Canvas scaling.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"

namespace ls {

// Fits the reference resolution into the screen by the smaller of the two axis ratios, then
// divides the screen by that scale to get the canvas size. The tighter axis matches the reference
// and the other gets the spare room: a 1000x500 reference on a 2000x1500 screen gives scale 2 and
// a 1000x750 canvas.
float Canvas::ScaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::CanvasSize(Vec2 screen) const {
  float s = ScaleFactor(screen);
  if (screen.x <= 0 || screen.y <= 0) return referenceResolution;
  return screen / s;
}

Vec2 Canvas::size() const { return CanvasSize(Display::size()); }
float Canvas::scaleFactor() const { return ScaleFactor(Display::size()); }

Vec2 Canvas::DefaultSize() {
  // Built once from the default field values, so settings of live canvases do not affect it.
  static const Canvas reference;
  return reference.CanvasSize(Display::size());
}

Rect Canvas::ChildFrame(const Rect& full, bool pointAnchored) const {
  if (!centreContent || !pointAnchored) return full;
  float w = std::min(full.w, referenceResolution.x), h = std::min(full.h, referenceResolution.y);
  // Half the spare room goes on each side: 750 high with a 500 reference shifts y by 125.
  return {full.x + (full.w - w) * 0.5f, full.y + (full.h - h) * 0.5f, w, h};
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas does not find itself.
  for (const Transform* t = gameObject()->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace ls
