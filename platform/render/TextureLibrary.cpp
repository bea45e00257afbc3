// The game's textures, all made from a few lines of arithmetic so no picture comes from elsewhere.
#include "platform/render/TextureLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

struct Entry {
  TextureLibrary::Generator generator;
  std::unique_ptr<TextureImage> image;
};

uint64_t g_generation = 1;

uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h =
      static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Rand(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF); }

// Smooth value noise over a wrapping grid of `cells` cells, 0..1.
float Noise(float u, float v, int cells, uint32_t seed) {
  float x = u * cells, y = v * cells;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) {
    return Rand(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
  };
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

float Fbm(float u, float v, uint32_t seed) {
  return 0.5f * Noise(u, v, 4, seed) + 0.3f * Noise(u, v, 8, seed + 1) + 0.2f * Noise(u, v, 32, seed + 2);
}

template <class F>
TextureImage Make(int w, int h, F pixel) {
  return TextureLibrary::Paint(w, h, pixel);
}

void Shade(float* c, float r, float g, float b, float k) {
  c[0] = r * k;
  c[1] = g * k;
  c[2] = b * k;
}

std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> t = [] {
    std::map<std::string, Entry, std::less<>> m;
    auto add = [&](const char* name, TextureLibrary::Generator g) { m[name].generator = std::move(g); };
    // The scenery's surfaces cover most of the screen: sampled at the nearest texel.
    auto surface = [&](const char* name, TextureLibrary::Generator g) {
      m[name].generator = [g = std::move(g)] {
        TextureImage img = g();
        img.nearest = true;
        return img;
      };
    };
    add("white", [] { return Make(4, 4, [](float, float, float*) {}); });
    add("checker", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        bool odd = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2;
        Shade(c, 1, 1, 1, odd ? 0.55f : 0.9f);
      });
    });
    add("concrete", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        Shade(c, 0.62f, 0.6f, 0.57f, 0.75f + 0.35f * Fbm(u, v, 11));
      });
    });
    add("asphalt", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float n = Fbm(u, v, 23) + 0.25f * Rand(static_cast<int>(u * 128), static_cast<int>(v * 128), 5);
        Shade(c, 0.24f, 0.25f, 0.27f, 0.7f + 0.45f * n);
      });
    });
    add("brick", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        int row = static_cast<int>(v * 8);
        float bu = u * 4 + (row % 2) * 0.5f;
        float fu = bu - std::floor(bu), fv = v * 8 - row;
        bool mortar = fu < 0.05f || fv < 0.1f;
        float n = Fbm(u, v, 31);
        if (mortar)
          Shade(c, 0.75f, 0.73f, 0.68f, 0.8f + 0.2f * n);
        else
          Shade(c, 0.62f, 0.28f, 0.2f, 0.7f + 0.3f * n + 0.15f * Rand(static_cast<int>(bu), row, 3));
      });
    });
    add("grass", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float n = Fbm(u, v, 41);
        c[0] = 0.25f + 0.12f * n;
        c[1] = 0.42f + 0.2f * n;
        c[2] = 0.18f + 0.05f * n;
      });
    });
    add("metal", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float streak = Noise(u * 0.1f, v, 32, 51);
        Shade(c, 0.55f, 0.57f, 0.6f, 0.75f + 0.25f * streak);
      });
    });
    add("wood", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float ring = std::sin((u * 18 + 3 * Noise(u, v, 4, 61)) * 3.14159f) * 0.5f + 0.5f;
        c[0] = 0.45f + 0.15f * ring;
        c[1] = 0.28f + 0.1f * ring;
        c[2] = 0.14f + 0.05f * ring;
      });
    });
    add("camo", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float n = Fbm(u, v, 71);
        if (n < 0.42f)
          Shade(c, 0.22f, 0.26f, 0.16f, 1);
        else if (n < 0.55f)
          Shade(c, 0.4f, 0.42f, 0.28f, 1);
        else
          Shade(c, 0.55f, 0.5f, 0.36f, 1);
      });
    });
    // The scope: a clear circle with a thin reticle, black outside.
    add("scope", [] {
      return Make(512, 512, [](float u, float v, float* c) {
        float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy);
        float edge = std::clamp((r - 0.47f) / 0.01f, 0.0f, 1.0f);
        float line = 0.0022f;
        bool reticle =
            (std::abs(dx) < line && std::abs(dy) > 0.012f) || (std::abs(dy) < line && std::abs(dx) > 0.012f);
        bool heavy = (std::abs(dx) < line * 3 && std::abs(dy) > 0.3f) ||
                     (std::abs(dy) < line * 3 && std::abs(dx) > 0.3f);
        float dark = std::max(edge, (reticle || heavy) ? 1.0f : 0.0f);
        Shade(c, 0, 0, 0, 1);
        c[3] = dark;
      });
    });
    add("crosshair", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float dx = std::abs(u - 0.5f), dy = std::abs(v - 0.5f);
        bool on = (dx < 0.03f && dy > 0.12f && dy < 0.45f) || (dy < 0.03f && dx > 0.12f && dx < 0.45f);
        c[3] = on ? 1.0f : 0.0f;
      });
    });
    add("circle", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy);
        c[3] = std::clamp((0.5f - r) * 64, 0.0f, 1.0f);
      });
    });
    // Surfaces of the scenery. They multiply a piece's own (baked) colour, so each stays near white on
    // average and carries only the detail: joints, grain, ribs, drifts. Each tiles seamlessly.
    surface("surface_paving", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        // Slabs of a quarter of the tile, with worn joints and stains.
        float fu = u * 4 - std::floor(u * 4), fv = v * 4 - std::floor(v * 4);
        float joint = std::min({fu, fv, 1 - fu, 1 - fv});
        float slab = 0.9f + 0.08f * Rand(static_cast<int>(u * 4), static_cast<int>(v * 4), 81);
        float k = slab * (0.86f + 0.16f * Fbm(u, v, 82)) * (joint < 0.02f ? 0.72f : 1.0f);
        Shade(c, 1, 0.99f, 0.96f, k);
      });
    });
    surface("surface_sand", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        // Wind ripples bent by the noise, and grains.
        float ripple = std::sin((v * 10 + 1.2f * Noise(u, v, 4, 91)) * 6.2831853f) * 0.5f + 0.5f;
        float grain = Rand(static_cast<int>(u * 128), static_cast<int>(v * 128), 92);
        Shade(c, 1, 0.97f, 0.92f, 0.84f + 0.1f * ripple + 0.08f * grain);
      });
    });
    surface("surface_snow", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float drift = Fbm(u, v, 101);
        float sparkle =
            Rand(static_cast<int>(u * 128), static_cast<int>(v * 128), 102) > 0.985f ? 0.1f : 0.0f;
        float k = 0.88f + 0.12f * drift + sparkle;
        c[0] = k * 0.97f;
        c[1] = k * 0.99f;
        c[2] = k;
      });
    });
    // Coarse grit and patches; the road has a dashed centre line along v as well.
    for (bool line : {false, true})
      surface(line ? "surface_road" : "surface_asphalt", [line] {
        return Make(128, 128, [line](float u, float v, float* c) {
          float n = Fbm(u, v, 111) + 0.3f * Rand(static_cast<int>(u * 128), static_cast<int>(v * 128), 112);
          if (line && std::abs(u - 0.5f) < 0.025f && std::fmod(v * 2, 1.0f) < 0.55f)
            Shade(c, 2.2f, 2.1f, 1.6f, 0.45f);  // pale paint on the dark surface it multiplies
          else
            Shade(c, 1, 1, 1, 0.78f + 0.22f * n);
        });
      });
    surface("surface_brick", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        int row = static_cast<int>(v * 16);
        float bu = u * 8 + (row % 2) * 0.5f;
        float fu = bu - std::floor(bu), fv = v * 16 - row;
        bool mortar = fu < 0.06f || fv < 0.12f;
        float n = Fbm(u, v, 121);
        if (mortar)
          Shade(c, 1.1f, 1.08f, 1.02f, 0.85f + 0.1f * n);
        else
          Shade(c, 1, 0.95f, 0.92f, 0.78f + 0.14f * n + 0.12f * Rand(static_cast<int>(bu), row, 122));
      });
    });
    surface("surface_corrugated", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        // Ribs across u, streaks of rust and dirt down v.
        float rib = std::cos(u * 16 * 6.2831853f) * 0.5f + 0.5f;
        float streak = Noise(u, v * 0.25f, 16, 131);
        Shade(c, 1, 0.98f, 0.96f, 0.74f + 0.22f * rib + 0.08f * streak);
      });
    });
    surface("surface_adobe", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float n = Fbm(u, v, 141);
        float crack = std::abs(Noise(u, v, 8, 142) - 0.5f) < 0.012f ? 0.8f : 1.0f;
        Shade(c, 1, 0.97f, 0.93f, (0.84f + 0.16f * n) * crack);
      });
    });
    surface("surface_rock", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        // Layered strata with a broken edge.
        float layer = std::sin((v * 6 + 0.8f * Fbm(u, v, 151)) * 6.2831853f) * 0.5f + 0.5f;
        Shade(c, 1, 0.97f, 0.95f, 0.72f + 0.18f * layer + 0.12f * Noise(u, v, 32, 152));
      });
    });
    surface("surface_planks", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        int plank = static_cast<int>(v * 4);
        float fv = v * 4 - plank;
        float grain = std::sin((u * 24 + 2 * Noise(u, v, 8, 161 + plank)) * 3.14159f) * 0.5f + 0.5f;
        float k = (0.8f + 0.12f * grain + 0.08f * Rand(plank, 0, 162)) * (fv < 0.07f ? 0.6f : 1.0f);
        Shade(c, 1, 0.96f, 0.9f, k);
      });
    });
    // A soft round shadow, darkest in the middle, for things that move over baked ground.
    add("blob", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
        Shade(c, 0, 0, 0, 1);
        float a = std::clamp(1 - r, 0.0f, 1.0f);
        c[3] = a * a * (3 - 2 * a);
      });
    });
    add("gradient",
        [] { return Make(4, 128, [](float, float v, float* c) { Shade(c, 1, 1, 1, 1 - 0.6f * v); }); });
    // Open water's ripples, sampled twice as they scroll past each other: red is the swell of small
    // waves (0.5 is level), green the sharp crests that catch the sun.
    add("water_ripples", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float swell = 0.6f * Noise(u, v, 4, 171) + 0.4f * Noise(u, v, 8, 172);
        float crest = std::pow(std::clamp((Noise(u, v, 16, 173) - 0.55f) / 0.45f, 0.0f, 1.0f), 2.0f);
        c[0] = swell;
        c[1] = crest;
        c[2] = 1;
      });
    });
    // The clouds, seen on a plane high over the place: red is how thick they are (a scene's cover
    // picks the threshold), green how lit, brighter on the side a little up-sun of each puff.
    add("sky_clouds", [] {
      auto thick = [](float u, float v) {
        return 0.5f * Noise(u, v, 4, 181) + 0.3f * Noise(u, v, 8, 182) + 0.2f * Noise(u, v, 16, 183);
      };
      return Make(128, 128, [thick](float u, float v, float* c) {
        float here = thick(u, v);
        c[0] = here;
        c[1] = std::clamp(0.6f + 6 * (here - thick(u + 0.02f, v + 0.02f)), 0.0f, 1.0f);
        c[2] = 1;
      });
    });
    // Stars: a few bright points, most faint, on black.
    add("sky_stars", [] {
      TextureImage img = Make(128, 128, [](float u, float v, float* c) {
        float r = Rand(static_cast<int>(u * 128), static_cast<int>(v * 128), 191);
        float k = r > 0.997f ? 0.95f : r > 0.99f ? 0.4f : 0.0f;
        Shade(c, 0.9f, 0.93f, 1, k);
      });
      img.nearest = true;
      return img;
    });
    // The sun's disc with a tight halo round it; the sky's own glow spreads wider.
    add("sun_disc", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
        float disc = std::clamp((0.42f - r) * 30, 0.0f, 1.0f);
        float halo = std::pow(std::clamp(1 - r, 0.0f, 1.0f), 3.0f) * 0.45f;
        c[3] = std::max(disc, halo);
      });
    });
    // Mown grass for the practice range: stripes of the mower, tufts and bare patches.
    surface("surface_grass", [] {
      return Make(128, 128, [](float u, float v, float* c) {
        float stripe = std::fmod(v * 4, 1.0f) < 0.5f ? 1.0f : 0.93f;
        float tuft = Rand(static_cast<int>(u * 128), static_cast<int>(v * 128), 201);
        float patch = Fbm(u, v, 202);
        Shade(c, 1, 1, 0.95f, stripe * (0.8f + 0.14f * patch + 0.1f * tuft));
      });
    });
    // A band of windows: dark panes with a sky-lit sheen between light mullions, two to a tile.
    surface("surface_glazing", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        float fu = std::fmod(u * 2, 1.0f);
        if (fu < 0.08f) return;  // the frame: the band's own colour
        float sheen = 0.85f + 0.3f * Noise(u, v * 0.2f, 8, 211) - 0.2f * v;
        c[0] = 0.3f * sheen;
        c[1] = 0.38f * sheen;
        c[2] = 0.52f * sheen;
      });
    });
    // One bay of a brick facade, a floor high and a window wide: the window's dark glass with a pale
    // sill and lintel, bricks around it. Rows run up the wall from the floor at v = 0.
    surface("surface_facade", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        bool glass = u > 0.2f && u < 0.8f && v > 0.27f && v < 0.75f;
        bool stone = u > 0.16f && u < 0.84f && ((v > 0.22f && v <= 0.27f) || (v >= 0.75f && v < 0.8f));
        if (glass) {
          bool mullion = std::abs(u - 0.5f) < 0.02f;
          Shade(c, 0.5f, 0.62f, 0.8f,
                mullion ? 0.3f : 0.42f + 0.18f * (v - 0.27f) + 0.06f * Noise(u, v, 4, 171));
        } else if (stone) {
          Shade(c, 1.25f, 1.22f, 1.15f, 0.95f);
        } else {
          int row = static_cast<int>(v * 12);
          float bu = u * 5 + (row % 2) * 0.5f;
          float fu = bu - std::floor(bu), fv = v * 12 - row;
          bool mortar = fu < 0.06f || fv < 0.14f;
          float n = Fbm(u, v, 172);
          Shade(c, mortar ? 1.1f : 1, mortar ? 1.08f : 0.95f, mortar ? 1.02f : 0.92f,
                mortar ? 0.85f + 0.1f * n : 0.8f + 0.12f * n + 0.1f * Rand(static_cast<int>(bu), row, 173));
        }
      });
    });
    surface("surface_cloth", [] {
      return Make(64, 64, [](float u, float v, float* c) {
        // A coarse weave, a pale woven stripe near one edge and the dust of the street in its folds.
        int x = static_cast<int>(u * 64), y = static_cast<int>(v * 64);
        float weave = ((x + y) % 2 ? 0.94f : 1.0f) * (0.95f + 0.05f * Rand(x, y, 181));
        float stripe = std::abs(v - 0.16f) < 0.04f ? 1.25f : 1.0f;
        Shade(c, 1, 0.98f, 0.95f, weave * stripe * (0.86f + 0.14f * Fbm(u, v, 182)));
      });
    });
    return m;
  }();
  return t;
}

}  // namespace

uint32_t TextureImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

namespace {
// What Register replaced of the built-in table (an empty generator for a name it added), so a reset
// returns the table to the built-in entries; their kept copies stay, as they never change.
std::map<std::string, TextureLibrary::Generator>& Replaced() {
  static std::map<std::string, TextureLibrary::Generator> r;
  return r;
}
const ProcessState::Part kResetRegistered{[] {
  for (auto& [name, builtIn] : Replaced()) {
    if (builtIn)
      Table()[name] = Entry{std::move(builtIn), nullptr};
    else
      Table().erase(name);
  }
  Replaced().clear();
  ++g_generation;
}};
}  // namespace

void TextureLibrary::Register(const std::string& name, Generator generator) {
  auto [it, added] = Table().try_emplace(name);
  Entry& e = it->second;
  Replaced().try_emplace(name, added ? Generator{} : e.generator);
  e.generator = std::move(generator);
  e.image.reset();
  ++g_generation;
}

bool TextureLibrary::Has(std::string_view name) { return Table().count(name) > 0; }

const TextureImage* TextureLibrary::Get(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) return nullptr;
  Entry& e = it->second;
  if (!e.image) {
    e.image = std::make_unique<TextureImage>(e.generator ? e.generator() : TextureImage{});
    TextureImage& img = *e.image;
    // A generator that made no pixels gets one white pixel rather than a broken upload.
    if (img.width <= 0 || img.height <= 0 ||
        img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4)
      img = TextureImage{1, 1, {255, 255, 255, 255}};
  }
  return e.image.get();
}

std::vector<std::string> TextureLibrary::Names() {
  std::vector<std::string> out;
  for (auto& [name, e] : Table()) out.push_back(name);
  return out;
}

uint64_t TextureLibrary::generation() { return g_generation; }

}  // namespace ls
