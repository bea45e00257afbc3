// Window size shared by the canvas, the cameras and the input backend.
#include "platform/ui/Display.h"

namespace ls {
namespace {
Vec2 g_size{1280, 720};
}

Vec2 Display::size() { return g_size; }
void Display::SetSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) g_size = pixels;
}

}  // namespace ls
