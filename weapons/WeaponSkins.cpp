// Skin patterns: layered value noise thresholded into a palette, plus a few finishes.
#include "weapons/WeaponSkins.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ls {
namespace {

// Paints square weapon skins pixel by pixel from a fixed table of palettes and styles. Draw looks
// the skin up by name, picks a colour for each pixel by the skin's style, and writes it with Put.
// The patterns come from Noise, which blends repeatable Hash values, so the same name and size
// give the same picture each time. There is no state beyond the constant table and the name list
// built from it.
struct Skin {
  const char* name;
  std::array<uint32_t, 4> palette;  // 0xRRGGBB from the lowest band to the highest
  int style;                        // 0 camouflage blobs, 1 stripes, 2 metal sheen, 3 carbon weave
};

// The order matters: Names() follows it, and a skin's position feeds its noise seed, so moving a
// row changes the pattern drawn.
const std::array<Skin, 8> kSkins{{
    {"skin_woodland", {0x2f3a22, 0x4b5a2e, 0x6b5233, 0x1e1c16}, 0},
    {"skin_desert", {0xc8ad7f, 0xa88b5c, 0xdcc79c, 0x7d6543}, 0},
    {"skin_arctic", {0xe8eef2, 0xbfc9d1, 0x8e9aa5, 0xf7fafc}, 0},
    {"skin_urban", {0x6d7075, 0x3f4246, 0x9a9da2, 0x26282b}, 0},
    {"skin_gold", {0xb8892b, 0xe0b54a, 0xf6d77a, 0x8a6418}, 2},
    {"skin_tiger", {0xd9822b, 0x1d1a16, 0xe49b45, 0x2a2520}, 1},
    {"skin_crimson", {0x7a1420, 0x9e1f2c, 0x4d0b13, 0xc23a44}, 1},
    {"skin_carbon", {0x1b1c1f, 0x2c2e33, 0x40434a, 0x111214}, 3},
}};

const Skin* FindSkin(std::string_view name) {
  for (const Skin& s : kSkins)
    if (name == s.name) return &s;
  return nullptr;
}

// A repeatable lattice hash in [0, 1).
float Hash(int x, int y, uint32_t seed) {
  // Unsigned arithmetic, so the large products wrap around in a defined way, also for negative
  // coordinates.
  uint32_t h =
      static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly, and the largest, 16777215, still divides to less than 1.
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

// Smooth value noise that tiles every `period` cells, so the skin repeats without seams.
float Noise(float x, float y, int period, uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) {
    // The second modulo handles negative cells: with a period of 4, cell -1 gives -1, then 3, and
    // so meets the opposite edge.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  // Eases the blend so its slope is 0 at cell borders and no grid lines show; 0.25 becomes about
  // 0.156.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

void Put(WeaponSkins::Pixels& p, int x, int y, uint32_t rgb) {
  // No bounds check: x and y must lie inside the picture. At width 64, pixel (1, 2) starts at byte
  // (2 * 64 + 1) * 4 = 516.
  size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
  p.rgba[i] = static_cast<uint8_t>(rgb >> 16);
  p.rgba[i + 1] = static_cast<uint8_t>(rgb >> 8);
  p.rgba[i + 2] = static_cast<uint8_t>(rgb);
  p.rgba[i + 3] = 255;
}

uint32_t Scale(uint32_t rgb, float f) {
  auto ch = [&](int shift) {
    // Clamped so a brightened channel cannot spill into its neighbour: 220 * 1.2 = 264 is kept as
    // 255.
    return static_cast<uint32_t>(std::clamp(((rgb >> shift) & 0xff) * f, 0.0f, 255.0f)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

}  // namespace

const std::vector<std::string>& WeaponSkins::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Skin& s : kSkins) n.emplace_back(s.name);
    return n;
  }();
  return names;
}

bool WeaponSkins::Has(std::string_view name) { return FindSkin(name) != nullptr; }

uint32_t WeaponSkins::BaseColour(std::string_view name) {
  const Skin* s = FindSkin(name);
  return s ? s->palette[0] : 0x808080;
}

WeaponSkins::Pixels WeaponSkins::Draw(std::string_view name, int size) {
  Pixels p;
  const Skin* skin = FindSkin(name);
  if (!skin || size <= 0) return p;
  // The picture can be smaller than asked for, so callers should go by its width and height.
  size = std::min(size, 1024);
  p.width = p.height = size;
  p.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  // Skins that share a style get different patterns, since each has its own seed.
  const uint32_t seed = static_cast<uint32_t>(skin - kSkins.data()) + 7;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
      uint32_t colour = skin->palette[0];
      switch (skin->style) {
        case 0: {  // three noise layers, each painting its band over the one below
          for (int layer = 1; layer < 4; ++layer) {
            // Each scale matches its period, so both layers tile at the edges. The weights add up
            // to 1, which keeps n between 0 and 1.
            float n = 0.65f * Noise(u * 4, v * 4, 4, seed + layer) +
                      0.35f * Noise(u * 8, v * 8, 8, seed + 10 + layer);
            // The bar rises through 0.55, 0.58 and 0.61, so later bands cover less.
            if (n > 0.52f + 0.03f * layer) colour = skin->palette[layer];
          }
          break;
        }
        case 1: {  // wavy diagonal stripes
          // Across the picture u adds 6 and v adds 2, both whole numbers, so the fraction taken
          // below matches at opposite edges.
          float w = u * 6 + v * 2 + 0.8f * Noise(u * 4, v * 4, 4, seed);
          float f = w - std::floor(w);
          colour = f < 0.35f ? skin->palette[1] : (f < 0.45f ? skin->palette[3] : skin->palette[0]);
          if (f > 0.8f) colour = skin->palette[2];
          break;
        }
        case 2: {  // brushed metal with a soft highlight band
          // Peaks at 1 where v is 0.35 and stays above 0.5 from about 0.18 to 0.52, which is the
          // lighter band.
          float band = std::exp(-std::pow((v - 0.35f) * 5, 2.0f));
          // Halving y gives two neighbouring rows the same grain; brightness varies from 0.9 to
          // 1.1.
          float grain = 0.9f + 0.2f * Hash(x, y / 2, seed);
          colour = Scale(band > 0.5f ? skin->palette[2] : skin->palette[1], grain * (0.85f + 0.3f * band));
          break;
        }
        default: {  // carbon weave: alternating 4-pixel tiles with a sheen across each
          // 4 pixels at size 64; below size 16 the division gives 0, and 1 avoids dividing by
          // zero.
          int cell = size / 16 > 0 ? size / 16 : 1;
          bool odd = ((x / cell) + (y / cell)) % 2 == 1;
          // Odd tiles brighten along x and even ones along y. In a 4-pixel tile the factors are
          // 0.8, 0.9, 1.0 and 1.1.
          float t = static_cast<float>(odd ? x % cell : y % cell) / cell;
          colour = Scale(odd ? skin->palette[2] : skin->palette[1], 0.8f + 0.4f * t);
          break;
        }
      }
      Put(p, x, y, colour);
    }
  return p;
}

}  // namespace ls
