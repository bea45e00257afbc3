// Window size shared by the canvas, the cameras and the input backend.
#include "platform/ui/Display.h"

namespace ls {
namespace {
Vec2 g_size{1280, 720};
std::function<void(Vec2)>& Resizer() {
  static std::function<void(Vec2)> f;
  return f;
}
}  // namespace

Vec2 Display::size() { return g_size; }
void Display::SetSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) g_size = pixels;
}

bool Display::RequestSize(Vec2 pixels) {
  if (!(pixels.x >= 1 && pixels.y >= 1 && pixels.x <= 16384 && pixels.y <= 16384)) return false;
  if (Resizer())
    Resizer()(pixels);
  else
    SetSize(pixels);
  return true;
}

void Display::SetResizeHandler(std::function<void(Vec2)> handler) { Resizer() = std::move(handler); }

}  // namespace ls
