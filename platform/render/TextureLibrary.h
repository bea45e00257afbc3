// Textures drawn in code, by name: RGBA pixels made on first use. The front end uploads them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
  // Sampled at the nearest texel: a quarter of the work of filtering on a software rasterizer, for
  // detail on large surfaces where the filtering would hardly show.
  bool nearest = false;
  uint32_t Pixel(int x, int y) const;  // 0xRRGGBBAA
};

class TextureLibrary {
 public:
  using Generator = std::function<TextureImage()>;
  // Adds or replaces a texture; a replaced one is made afresh on its next use.
  static void Register(const std::string& name, Generator generator);
  static bool Has(std::string_view name);
  // The pixels, made on first use; null for a name that is not registered.
  static const TextureImage* Get(std::string_view name);
  static std::vector<std::string> Names();
  // Bumped whenever a texture is replaced, so the front end can drop what it uploaded.
  static uint64_t generation();

  // A picture of w x h from `pixel(u, v, rgba)` called at each pixel centre, u and v in 0..1 from the
  // top left; rgba starts white and opaque, and each channel is clamped to 0..1.
  template <class F>
  static TextureImage Paint(int w, int h, F pixel);
};

template <class F>
TextureImage TextureLibrary::Paint(int w, int h, F pixel) {
  TextureImage img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float c[4] = {1, 1, 1, 1};
      pixel((x + 0.5f) / w, (y + 0.5f) / h, c);
      for (int k = 0; k < 4; ++k)
        img.rgba[(static_cast<size_t>(y) * w + x) * 4 + k] =
            static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    }
  return img;
}

}  // namespace ls
