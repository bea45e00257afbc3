// Draws the game's desktop icon, a rifle scope's view with its reticle, as PNGs in the usual sizes and
// as an SVG, into a hicolor icon tree: make_icon OUTDIR ICON_NAME.
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Draws one picture two ways. Sample gives the colour at a point, Draw averages many such points
// into RGBA pixels, and Svg writes the same shapes as vector elements. Both ways take line widths
// from WidthsFor and colours and radii from the constants below. main calls Draw for each PNG
// size, then writes the SVG. The glint circles and the small dots' positions are written out in
// both Sample and Svg, so a change to one needs the same change in the other.
struct Rgba {
  float r, g, b, a;
};

// The clamp holds the end colours outside 0 to 1. The lens needs it: at the lower right rim lit
// reaches about 1.05, which must stay kLensEdge.
Rgba Mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha "over".
Rgba Over(Rgba dst, Rgba src) {
  float a = src.a + dst.a * (1 - src.a);
  // Two fully transparent colours would otherwise divide by zero below.
  if (a <= 0) return {0, 0, 0, 0};
  // Dividing by the combined alpha returns the channels to straight alpha. Over an opaque
  // background a is 1, so a source with alpha 0.28 gives 0.28 of itself plus 0.72 of what lies
  // under it.
  auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

// Takes 0xRRGGBB: 0xe8342b gives red 232/255, about 0.91.
Rgba Hex(unsigned v, float alpha = 1) {
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, alpha};
}

// The picture in coordinates from -1 to 1 across the icon, y downwards. The same numbers draw the
// PNGs and the SVG.
constexpr float kBody = 0.96f;   // the scope's tube, seen end on
// The radii must shrink from body to bezel to lens, because Sample tests them from the outside in
// and returns at the first ring that holds the point.
constexpr float kBezel = 0.84f;  // the dark ring holding the glass
constexpr float kLens = 0.77f;
constexpr float kPostEnd = 0.34f;  // the thick outer posts stop here; thin lines cross the middle
constexpr float kDot = 0.075f;     // the red aiming dot
const Rgba kBodyTop = Hex(0x59626c), kBodyBottom = Hex(0x1d2126);
const Rgba kBezelColour = Hex(0x0d0f11);
const Rgba kLensCentre = Hex(0x8cc4de), kLensEdge = Hex(0x17384f);
const Rgba kReticle = Hex(0x0a0a0a);
const Rgba kDotColour = Hex(0xe8342b);
const Rgba kGlint = Hex(0xffffff, 0.28f);

struct Widths {
  float post, line, dot, milDot;
  bool milDots, glint;
};

// Line widths grow to whole pixels at small sizes so the reticle stays crisp.
Widths WidthsFor(int size) {
  // One pixel in picture units, since the picture is 2 units wide. At size 16 it is 0.125, so the
  // posts grow from 0.09 to 0.25; at 256 it is about 0.008 and the designed widths win.
  float px = 2.0f / size;
  Widths w;
  w.post = std::max(0.09f, 2 * px);
  w.line = std::max(0.022f, size <= 32 ? 2 * px : px);
  w.dot = std::max(kDot, 1.6f * px);
  w.milDot = 0.02f;
  // The dots are drawn with radius 0.02 * 1.6 = 0.032, about one pixel at size 64 and less than
  // that below it.
  w.milDots = size >= 64;
  w.glint = size >= 32;
  return w;
}

// x runs along the bar and y across it. The absolute values make one test cover both arms, left
// and right of the centre.
bool InBar(float x, float y, float halfWidth, float from, float to) {
  float along = std::fabs(x), across = std::fabs(y);
  return across <= halfWidth && along >= from && along <= to;
}

Rgba Sample(float x, float y, const Widths& w) {
  float r = std::hypot(x, y);
  Rgba c{0, 0, 0, 0};
  if (r > kBody) return c;
  // Maps y from -kBody..kBody to 0..1, the same span the SVG gradient covers on its circle.
  c = Mix(kBodyTop, kBodyBottom, (y + kBody) / (2 * kBody));
  if (r > kBezel) return c;
  c = kBezelColour;
  if (r > kLens) return c;
  // The glass: bright where the light comes in (upper left), dark at the rim.
  float lit = std::hypot(x + 0.22f, y + 0.28f) / (kLens + 0.3f);
  c = Mix(kLensCentre, kLensEdge, lit);
  if (w.glint) {
    bool inOuter = std::hypot(x + 0.12f, y + 0.14f) <= 0.62f;
    bool inInner = std::hypot(x + 0.02f, y + 0.03f) <= 0.6f;
    // A point inside exactly one of the two offset circles is in a crescent; the even-odd fill in
    // Svg does the same.
    if (inOuter != inInner) c = Over(c, kGlint);  // two thin crescents of reflected light
  }
  bool reticle = false;
  for (int axis = 0; axis < 2; ++axis) {
    // The second pass swaps the coordinates, so the tests for the horizontal bar also draw the
    // vertical one.
    float a = axis ? y : x, b = axis ? x : y;
    reticle = reticle || InBar(a, b, w.post / 2, kPostEnd, kLens) || InBar(a, b, w.line / 2, 0, kPostEnd);
    if (w.milDots)
      for (float m : {0.12f, 0.23f}) reticle = reticle || std::hypot(std::fabs(a) - m, b) <= w.milDot * 1.6f;
  }
  if (reticle) c = kReticle;
  // Comes after the reticle so that the dot covers the crossing of the thin lines.
  if (r <= w.dot) c = kDotColour;
  return c;
}

std::vector<unsigned char> Draw(int size) {
  Widths w = WidthsFor(size);
  constexpr int kSub = 5;  // samples per pixel side: smooth edges without a drawing library
  std::vector<unsigned char> out(static_cast<size_t>(size) * size * 4);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          // Samples sit at the centres of a 5 by 5 grid in the pixel. At size 16 the first one is
          // at 0.1 / 16 * 2 - 1 = -0.9875.
          float x = ((px + (sx + 0.5f) / kSub) / size) * 2 - 1;
          float y = ((py + (sy + 0.5f) / kSub) / size) * 2 - 1;
          Rgba c = Sample(x, y, w);
          // Premultiplied while averaging, so the transparent corners do not darken the rim.
          sum[0] += c.r * c.a;
          sum[1] += c.g * c.a;
          sum[2] += c.b * c.a;
          sum[3] += c.a;
        }
      unsigned char* p = &out[(static_cast<size_t>(py) * size + px) * 4];
      float a = sum[3] / (kSub * kSub);
      // Dividing by the alpha sum undoes the premultiplying. If 10 of 25 samples are opaque with
      // red 0.5, red is 5 / 10 = 0.5, stored as 128, and alpha is 0.4, stored as 102. A pixel with
      // no coverage stays 0 instead of dividing by zero.
      for (int i = 0; i < 3; ++i)
        p[i] = static_cast<unsigned char>(std::lround(a > 0 ? 255 * sum[i] / sum[3] : 0));
      p[3] = static_cast<unsigned char>(std::lround(255 * a));
    }
  return out;
}

// Alpha is dropped, so a translucent shape needs its own opacity attribute, as the glint has in
// Svg.
std::string Css(Rgba c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return buf;
}

// The same picture on a 256-unit canvas, centred at 128.
std::string Svg() {
  // Size 256 turns on both the small dots and the glint, which is why they are written below
  // without testing the flags.
  Widths w = WidthsFor(256);
  // u places a coordinate, so -1 becomes 0 and 1 becomes 256; len scales a length without the
  // shift.
  auto u = [](float v) { return std::to_string(128 + v * 128); };
  auto len = [](float v) { return std::to_string(v * 128); };
  std::string s;
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  s += "  <defs>\n";
  s +=
      "    <linearGradient id=\"body\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
      Css(kBodyTop) + "\"/><stop offset=\"1\" stop-color=\"" + Css(kBodyBottom) + "\"/></linearGradient>\n";
  // Centre and radius repeat the formula for lit in Sample. userSpaceOnUse is needed because SVG
  // otherwise reads them as fractions of the shape's box.
  s += "    <radialGradient id=\"lens\" gradientUnits=\"userSpaceOnUse\" cx=\"" + u(-0.22f) + "\" cy=\"" +
       u(-0.28f) + "\" r=\"" + len(kLens + 0.3f) + "\"><stop offset=\"0\" stop-color=\"" + Css(kLensCentre) +
       "\"/><stop offset=\"1\" stop-color=\"" + Css(kLensEdge) + "\"/></radialGradient>\n";
  s += "    <clipPath id=\"glass\"><circle cx=\"128\" cy=\"128\" r=\"" + len(kLens) + "\"/></clipPath>\n";
  s += "  </defs>\n";
  s += "  <circle cx=\"128\" cy=\"128\" r=\"" + len(kBody) + "\" fill=\"url(#body)\"/>\n";
  s += "  <circle cx=\"128\" cy=\"128\" r=\"" + len(kBezel) + "\" fill=\"" + Css(kBezelColour) + "\"/>\n";
  // The clip trims the square ends of the posts to the round glass, as the kLens test does in
  // Sample.
  s += "  <g clip-path=\"url(#glass)\">\n";
  s += "    <circle cx=\"128\" cy=\"128\" r=\"" + len(kLens) + "\" fill=\"url(#lens)\"/>\n";
  // Each circle is two half arcs starting at its leftmost point, because an SVG arc that ends
  // where it starts draws nothing.
  s += "    <path fill=\"#ffffff\" fill-opacity=\"0.28\" fill-rule=\"evenodd\" d=\"M " + u(-0.12f - 0.62f) +
       " " + u(-0.14f) + " a " + len(0.62f) + " " + len(0.62f) + " 0 1 0 " + len(1.24f) + " 0 a " +
       len(0.62f) + " " + len(0.62f) + " 0 1 0 -" + len(1.24f) + " 0 Z M " + u(-0.02f - 0.6f) + " " +
       u(-0.03f) + " a " + len(0.6f) + " " + len(0.6f) + " 0 1 0 " + len(1.2f) + " 0 a " + len(0.6f) + " " +
       len(0.6f) + " 0 1 0 -" + len(1.2f) + " 0 Z\"/>\n";
  std::string ink = Css(kReticle);
  for (float side : {-1.0f, 1.0f}) {
    // A rect is placed by its smaller coordinate: the left or top post starts at -kLens, the right
    // or bottom one at kPostEnd.
    float from = side < 0 ? -kLens : kPostEnd;
    s += "    <rect x=\"" + u(from) + "\" y=\"" + u(-w.post / 2) + "\" width=\"" + len(kLens - kPostEnd) +
         "\" height=\"" + len(w.post) + "\" fill=\"" + ink + "\"/>\n";
    s += "    <rect x=\"" + u(-w.post / 2) + "\" y=\"" + u(from) + "\" width=\"" + len(w.post) +
         "\" height=\"" + len(kLens - kPostEnd) + "\" fill=\"" + ink + "\"/>\n";
    for (float m : {0.12f, 0.23f}) {
      s += "    <circle cx=\"" + u(side * m) + "\" cy=\"128\" r=\"" + len(w.milDot * 1.6f) + "\" fill=\"" +
           ink + "\"/>\n";
      s += "    <circle cx=\"128\" cy=\"" + u(side * m) + "\" r=\"" + len(w.milDot * 1.6f) + "\" fill=\"" +
           ink + "\"/>\n";
    }
  }
  s += "    <rect x=\"" + u(-kPostEnd) + "\" y=\"" + u(-w.line / 2) + "\" width=\"" + len(2 * kPostEnd) +
       "\" height=\"" + len(w.line) + "\" fill=\"" + ink + "\"/>\n";
  s += "    <rect x=\"" + u(-w.line / 2) + "\" y=\"" + u(-kPostEnd) + "\" width=\"" + len(w.line) +
       "\" height=\"" + len(2 * kPostEnd) + "\" fill=\"" + ink + "\"/>\n";
  s += "    <circle cx=\"128\" cy=\"128\" r=\"" + len(w.dot) + "\" fill=\"" + Css(kDotColour) + "\"/>\n";
  s += "  </g>\n</svg>\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon OUTDIR ICON_NAME\n");
    return 2;
  }
  fs::path out = argv[1];
  std::string name = argv[2];
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(dir);
    std::vector<unsigned char> pixels = Draw(size);
    std::string file = (dir / (name + ".png")).string();
    // The last argument is the row stride in bytes; Draw packs its rows without padding.
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  fs::path scalable = out / "scalable" / "apps";
  fs::create_directories(scalable);
  std::ofstream svg(scalable / (name + ".svg"), std::ios::binary);
  svg << Svg();
  // A failed open is caught here too, since writing to a failed stream does nothing and leaves it
  // failed.
  if (!svg) {
    std::fprintf(stderr, "make_icon: cannot write the SVG\n");
    return 1;
  }
  return 0;
}
