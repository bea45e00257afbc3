// The size of the window the game draws into; headless runs keep the 1280x720 reference.
#pragma once

#include <functional>

#include "platform/engine/MathUtil.h"

namespace ls {

class Display {
 public:
  static Vec2 size();
  static int width() { return static_cast<int>(size().x); }
  static int height() { return static_cast<int>(size().y); }
  static float aspect() { return size().y > 0 ? size().x / size().y : 16.0f / 9.0f; }
  // Set by the window on start and on every resize.
  static void SetSize(Vec2 pixels);

  // Asks for another window size: the window resizes itself (and reports the size it got through
  // SetSize); without a window the size simply changes. False for a size no window can have.
  static bool RequestSize(Vec2 pixels);
  // The window installs this while it is open; null gives the headless behaviour back.
  static void SetResizeHandler(std::function<void(Vec2)> handler);
};

}  // namespace ls
