// Menu icons drawn from simple shapes with soft edges.
#include "scenes/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/TextureLibrary.h"

namespace ls {
namespace {

// Coverage 0..1 of shape `inside` at each pixel (u, v in -1..1, v down), 4x4 supersampled, in `rgba`.
TextureImage Paint(int size, const std::function<bool(float, float, float*)>& shade) {
  TextureImage img;
  img.width = img.height = size;
  // Zeroed, so a pixel that no sample hits stays fully transparent.
  img.rgba.assign(size * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float acc[4] = {0, 0, 0, 0};
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Takes the middle of each of the 4x4 sub-cells and maps it to -1..1. With size 64, the
          // first sample of pixel 0 lies at -0.996 and the last of pixel 63 at 0.996, so the
          // picture is symmetric about 0.
          float u = ((x + (sx + 0.5f) / 4) / size) * 2 - 1;
          float v = ((y + (sy + 0.5f) / 4) / size) * 2 - 1;
          float c[3] = {0, 0, 0};
          if (shade(u, v, c)) {
            for (int k = 0; k < 3; ++k) acc[k] += c[k];
            ++hits;
          }
        }
      uint8_t* p = &img.rgba[(y * size + x) * 4];
      if (hits == 0) continue;
      // The colour is averaged over the hits alone, not over all 16 samples, so an edge pixel
      // keeps the shape's full colour and only its alpha drops. With 4 hits the alpha is 4 * 255 /
      // 16 = 63. The skip above also keeps this from dividing by zero.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::clamp(acc[k] / hits, 0.0f, 1.0f) * 255);
      p[3] = static_cast<uint8_t>(hits * 255 / 16);
    }
  return img;
}

// Tells by the signs of three cross products on which side of each edge the point lies. It is
// outside only when the signs differ, so the corners may come in either winding and a point on an
// edge counts as inside.
bool InTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [](float x1, float y1, float x2, float y2, float x3, float y3) {
    return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
  };
  float d1 = side(px, py, ax, ay, bx, by), d2 = side(px, py, bx, by, cx, cy),
        d3 = side(px, py, cx, cy, ax, ay);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

void Set(float* c, float r, float g, float b) {
  c[0] = r;
  c[1] = g;
  c[2] = b;
}

}  // namespace

void MenuIcons::Register() {
  TextureLibrary::Register("icon_coin", [] {
    return Paint(64, [](float u, float v, float* c) {
      float r = std::sqrt(u * u + v * v);
      if (r > 0.95f) return false;
      // Brighter towards the upper left, since v runs down: 0.975 at (-0.5, -0.5) and 0.725 at
      // (0.5, 0.5).
      float shine = 0.85f + 0.25f * (-u - v) * 0.5f;
      if (r > 0.72f)
        Set(c, 0.78f * shine, 0.52f * shine, 0.1f);
      else if (std::fabs(u) < 0.14f && std::fabs(v) < 0.42f)
        Set(c, 0.8f, 0.55f, 0.12f);
      else
        Set(c, 1.0f * shine, 0.78f * shine, 0.2f);
      return true;
    });
  });
  TextureLibrary::Register("icon_diamond", [] {
    return Paint(64, [](float u, float v, float* c) {
      // A cut gem: a flat top band and a pointed bottom.
      if (v < -0.55f || v > 0.9f) return false;
      // Half the gem's width at this height: it grows from 0.55 at the top to 0.9 at v = -0.2,
      // then shrinks to 0 at v = 0.9. Both formulas give 0.9 where they meet, so the outline has
      // no step.
      float half = v < -0.2f ? 0.55f + (v + 0.55f) * 1.0f : 0.9f * (0.9f - v) / 1.1f;
      if (std::fabs(u) > half) return false;
      bool facet = v < -0.2f ? std::fabs(u) < 0.3f : std::fabs(u) < half * 0.45f;
      if (facet)
        Set(c, 0.75f, 0.97f, 1.0f);
      else
        Set(c, 0.3f, 0.78f, 0.98f);
      return true;
    });
  });
  TextureLibrary::Register("icon_energy", [] {
    return Paint(64, [](float u, float v, float* c) {
      // The bolt is two triangles pointing opposite ways, which overlap between v = -0.15 and 0.15
      // and so join without a gap.
      bool in = InTriangle(u, v, 0.25f, -0.95f, -0.55f, 0.15f, 0.1f, 0.15f) ||
                InTriangle(u, v, -0.1f, -0.15f, 0.55f, -0.15f, -0.25f, 0.95f);
      if (!in) return false;
      Set(c, 0.55f, 1.0f, 0.35f);
      return true;
    });
  });
  TextureLibrary::Register("icon_gift", [] {
    return Paint(64, [](float u, float v, float* c) {
      bool box = std::fabs(u) < 0.8f && v > -0.35f && v < 0.9f;
      bool lid = std::fabs(u) < 0.9f && v > -0.55f && v <= -0.35f;
      bool bow = (std::pow(u + 0.3f, 2) + std::pow(v + 0.72f, 2) < 0.07f) ||
                 (std::pow(u - 0.3f, 2) + std::pow(v + 0.72f, 2) < 0.07f);
      if (!box && !lid && !bow) return false;
      if (std::fabs(u) < 0.13f || bow)
        Set(c, 1.0f, 0.82f, 0.25f);
      else
        Set(c, 0.86f, 0.26f, 0.22f);
      return true;
    });
  });
  // Gives back a painter that holds `on` by value, as the painter may run after this function has
  // returned.
  auto toggle = [](bool on) {
    return [on] {
      return Paint(64, [on](float u, float v, float* c) {
        // A rounded pill with its knob on the right (on) or left (off).
        float ax = std::max(std::fabs(u) - 0.5f, 0.0f);
        if (ax * ax + v * v > 0.2025f) return false;
        float kx = on ? 0.5f : -0.5f;
        if ((u - kx) * (u - kx) + v * v < 0.13f)
          Set(c, 0.96f, 0.96f, 0.98f);
        else if (on)
          Set(c, 0.25f, 0.7f, 0.35f);
        else
          Set(c, 0.4f, 0.42f, 0.46f);
        return true;
      });
    };
  };
  TextureLibrary::Register("icon_lock", [] {
    return Paint(64, [](float u, float v, float* c) {
      // A padlock: a ring of a shackle over a square body with a keyhole.
      bool body = std::fabs(u) < 0.72f && v > -0.1f && v < 0.9f;
      float r = std::sqrt(u * u + (v + 0.15f) * (v + 0.15f));
      bool shackle = v <= -0.1f && r > 0.36f && r < 0.58f;
      // Straight ends that carry the half ring down into the body; they are as thick as the ring,
      // 0.36 to 0.58 from the middle.
      bool legs = v > -0.15f && v < 0.0f && std::fabs(u) > 0.36f && std::fabs(u) < 0.58f;
      if (!body && !shackle && !legs) return false;
      bool hole = (u * u + (v - 0.3f) * (v - 0.3f) < 0.02f) || (std::fabs(u) < 0.06f && v > 0.3f && v < 0.6f);
      // The body is tested before the shackle, so it covers the legs where the two overlap.
      if (body && hole)
        Set(c, 0.2f, 0.18f, 0.12f);
      else if (body)
        Set(c, 0.95f, 0.72f, 0.25f);
      else
        Set(c, 0.72f, 0.74f, 0.78f);
      return true;
    });
  });
  TextureLibrary::Register("icon_on", toggle(true));
  TextureLibrary::Register("icon_off", toggle(false));
}

}  // namespace ls
