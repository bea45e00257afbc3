// The pictures the mission scene draws in code.
#include "scenes/MissionPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextureLibrary.h"

namespace ls {

namespace {

void Pixel(float* c, float r, float g, float b, float a) {
  c[0] = r;
  c[1] = g;
  c[2] = b;
  c[3] = a;
}

// The kit's pictures are drawn about their centre (u and v in -1..1); what a pixel leaves unset is clear.
template <class F>
TextureImage MakeImage(int w, int h, F pixel) {
  return TextureLibrary::Paint(w, h, [&pixel](float u, float v, float* c) {
    c[0] = c[1] = c[2] = c[3] = 0;
    pixel(u * 2 - 1, v * 2 - 1, c);
  });
}

// The sniper reticle: a clear lens with fine cross hairs, heavy outer posts, mil dots, a faint lens
// tint toward the rim, and black outside the lens.
TextureImage Reticle() {
  return MakeImage(512, 512, [](float u, float v, float* c) {
    float r = std::sqrt(u * u + v * v);
    if (r > 0.96f) return Pixel(c, 0, 0, 0, 1);
    if (r > 0.93f) return Pixel(c, 0.05f, 0.05f, 0.06f, 1);
    float au = std::abs(u), av = std::abs(v);
    float fine = 0.0035f, heavy = 0.014f;
    bool hair = (av < fine && au < 0.6f) || (au < fine && av < 0.6f);
    bool post = (av < heavy && au >= 0.6f) || (au < heavy && av >= 0.6f && v > 0);
    bool dot = false;
    for (int k = 1; k <= 4; ++k) {
      float d = 0.12f * k;
      if (std::hypot(au - d, av) < 0.009f || std::hypot(au, av - d) < 0.009f) dot = true;
    }
    if (hair || post || dot) return Pixel(c, 0.02f, 0.02f, 0.02f, 1);
    if (r < 0.006f) return Pixel(c, 0.9f, 0.1f, 0.05f, 1);  // the red centre point
    float vignette = std::clamp((r - 0.7f) / 0.23f, 0.0f, 1.0f);
    Pixel(c, 0, 0.02f, 0.03f, 0.55f * vignette * vignette);
  });
}

// The auto-fire switch: a round target symbol, lit when on.
TextureImage AutoFireIcon(bool on) {
  return MakeImage(96, 96, [on](float u, float v, float* c) {
    float r = std::sqrt(u * u + v * v);
    float ring = std::abs(r - 0.62f) < 0.08f ? 1.0f : 0.0f;
    float inner = r < 0.2f ? 1.0f : 0.0f;
    float cross = (std::abs(u) < 0.05f || std::abs(v) < 0.05f) && r > 0.3f && r < 0.95f ? 1.0f : 0.0f;
    float a = std::max({ring, inner, cross});
    if (a <= 0) return Pixel(c, 0, 0, 0, 0);
    if (on) return Pixel(c, 1.0f, 0.62f, 0.16f, 1);
    Pixel(c, 0.55f, 0.58f, 0.62f, 0.9f);
  });
}

}  // namespace

void MissionPictures::Register() {
  TextureLibrary::Register("sniper_reticle", Reticle);
  TextureLibrary::Register("autofire_on", [] { return AutoFireIcon(true); });
  TextureLibrary::Register("autofire_off", [] { return AutoFireIcon(false); });
}

}  // namespace ls
