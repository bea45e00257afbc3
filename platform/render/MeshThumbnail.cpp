// A small triangle rasterizer with a depth buffer: colours and uvs follow the corners, light is per face.
#include "platform/render/MeshThumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Mesh.h"

namespace ls {
namespace {

// Renders meshes into a small RGBA picture on the CPU. Picture builds a view basis, fits the
// items' bounds into a canvas of twice the size, and hands Draw a projection that maps world
// points to pixels and depth. Draw fills triangles against its own depth buffer, sampling textures
// through Texel, and Picture then averages each two by two block into one output pixel. The
// projection and Draw must agree that depth is positive and grows away from the viewer.
Vec4 Texel(const TextureImage& t, Vec2 uv) {
  // Repeats, nearest texel: thumbnails are small and the surfaces tile.
  float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
  int x = std::min(static_cast<int>(u * t.width), t.width - 1),
      y = std::min(static_cast<int>(v * t.height), t.height - 1);
  const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

}  // namespace

// The caller sizes image.rgba to width * height * 4 beforehand; pixels no triangle covers keep
// what they held. The depth buffer lasts for one call, so items hide one another only when passed
// together.
void MeshThumbnail::Draw(TextureImage& image, const std::vector<Item>& items, const Projection& project,
                         const Shading& shading) {
  const int w = image.width, h = image.height;
  std::vector<float> depth(static_cast<size_t>(w) * h, std::numeric_limits<float>::max());
  const Vec3 toLight = -glm::normalize(shading.lightDirection);
  for (const Item& item : items) {
    if (!item.mesh) continue;
    const Mesh& m = *item.mesh;
    std::vector<Vec3> world(m.positions.size()), screen(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
      world[i] = Vec3(item.model * Vec4(m.positions[i], 1));
      screen[i] = project(world[i]);
    }
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const uint32_t k[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
      const Vec3 a = screen[k[0]], b = screen[k[1]], c = screen[k[2]];
      // There is no clipping: one corner at or behind zero depth drops the whole triangle.
      if (a.z <= 0 || b.z <= 0 || c.z <= 0) continue;
      // Twice the signed area. Dividing the edge functions by it makes the weights inside positive
      // for either winding, so both sides of a face are drawn.
      const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (std::fabs(area) < 1e-9f) continue;
      float light = 1;
      if (shading.lit) {
        Vec3 n = glm::cross(world[k[1]] - world[k[0]], world[k[2]] - world[k[0]]);
        // Seen from either side, a face is lit on the side towards the light.
        float d = glm::length(n) > 0 ? std::fabs(glm::dot(glm::normalize(n), toLight)) : 0;
        Vec3 l = shading.ambient + shading.lightColor * d;
        // Averaging the channels leaves one brightness, so a coloured light does not tint the
        // surface.
        light = (l.x + l.y + l.z) / 3;
      }
      Vec4 col[3];
      Vec2 uv[3];
      for (int j = 0; j < 3; ++j) {
        col[j] = (k[j] < m.colors.size() ? m.colors[k[j]] : Vec4(1)) * item.color;
        uv[j] = (k[j] < m.uvs.size() ? m.uvs[k[j]] : Vec2(0)) * item.textureScale;
      }
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
      const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
      const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = x + 0.5f, py = y + 0.5f;
          // Barycentric weights from the edge functions; outside when any is negative.
          float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
          float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
          float wc = 1 - wa - wb;
          if (wa < 0 || wb < 0 || wc < 0) continue;
          const float z = wa * a.z + wb * b.z + wc * c.z;
          float& dz = depth[static_cast<size_t>(y) * w + x];
          // At equal depth the triangle drawn first stays.
          if (z >= dz) continue;
          Vec4 c4 = col[0] * wa + col[1] * wb + col[2] * wc;
          if (item.texture && !item.texture->rgba.empty())
            c4 *= Texel(*item.texture, uv[0] * wa + uv[1] * wb + uv[2] * wc);
          // This cut comes before the depth write, so a see-through texel does not hide what is
          // drawn later behind it. What passes is written fully opaque.
          if (c4.a < 0.5f) continue;
          dz = z;
          uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
          for (int ch = 0; ch < 3; ++ch)
            p[ch] = static_cast<uint8_t>(std::lround(std::clamp(c4[ch] * light, 0.0f, 1.0f) * 255));
          p[3] = 255;
        }
    }
  }
}

TextureImage MeshThumbnail::Picture(const std::vector<Item>& items, int width, int height, Vec3 viewDirection,
                                    const Shading& shading) {
  // A view basis looking along the direction, up as near the world's up as it allows.
  const Vec3 f = glm::normalize(viewDirection);
  // Looking nearly straight up or down, world up is almost parallel to the view and their cross
  // product would shrink towards zero, so z stands in.
  Vec3 up = std::fabs(f.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Vec3 r = glm::normalize(glm::cross(up, f));
  up = glm::cross(f, r);
  // The bounds of everything as seen in that basis.
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Item& item : items)
    if (item.mesh)
      for (const Vec3& p : item.mesh->positions) {
        Vec3 q = Vec3(item.model * Vec4(p, 1));
        Vec3 v(glm::dot(q, r), glm::dot(q, up), glm::dot(q, f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
      }
  const int bw = width * 2, bh = height * 2;
  TextureImage img;
  img.width = bw;
  img.height = bh;
  img.rgba.assign(static_cast<size_t>(bw) * bh * 4, 0);
  if (lo.x > hi.x) lo = hi = Vec3(0);  // nothing to draw: a clear picture
  // The tighter axis sets the scale, and 1.1 leaves a margin: a shape 2 units across on a 200
  // pixel canvas gets about 91 pixels per unit and spans about 182.
  const float scale = std::min(bw / std::max(hi.x - lo.x, 1e-6f), bh / std::max(hi.y - lo.y, 1e-6f)) / 1.1f;
  const Vec3 mid = (lo + hi) * 0.5f;
  auto project = [&](Vec3 q) {
    // Rows run downwards, so y is flipped. Depth is shifted so that the nearest vertex lies at 1,
    // which keeps every triangle clear of Draw's test for zero depth.
    return Vec3((glm::dot(q, r) - mid.x) * scale + bw * 0.5f, bh * 0.5f - (glm::dot(q, up) - mid.y) * scale,
                glm::dot(q, f) - lo.z + 1);
  };
  Draw(img, items, project, shading);
  // Down to the size asked for, four samples a pixel; colours weighted by their cover.
  TextureImage out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int s = 0; s < 4; ++s) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y * 2 + s / 2) * bw + x * 2 + s % 2) * 4];
        // Empty samples are black with zero alpha; weighting by alpha keeps them from darkening
        // the edges. With one sample of four covered at red 200, the sum is 200 and the cover 1,
        // so red stays 200 while alpha becomes 64.
        for (int c = 0; c < 3; ++c) acc[c] += p[c] * p[3] / 255.0f;
        acc[3] += p[3];
      }
      uint8_t* o = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
      const float cover = acc[3] / 255.0f;
      for (int c = 0; c < 3; ++c) o[c] = cover > 0 ? static_cast<uint8_t>(std::lround(acc[c] / cover)) : 0;
      o[3] = static_cast<uint8_t>(std::lround(acc[3] / 4));
    }
  return out;
}

}  // namespace ls
