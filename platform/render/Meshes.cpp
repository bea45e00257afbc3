// Primitive mesh builders.
#include "platform/render/Meshes.h"

#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace ls {

namespace meshes {
namespace {

void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  uint32_t base = static_cast<uint32_t>(m.positions.size());
  for (Vec3 p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  m.uvs.insert(m.uvs.end(), {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
  // Clockwise seen from outside in the game's left-handed space.
  m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A quad a-b-c-d (wound as Quad) split into nu x nv cells, its corners mixed bilinearly; uvs run in
// metres along a->d and a->b.
void TiledQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, int nu, int nv) {
  uint32_t base = static_cast<uint32_t>(m.positions.size());
  float lu = glm::length(d - a), lv = glm::length(b - a);
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      float u = static_cast<float>(i) / nu, v = static_cast<float>(j) / nv;
      m.positions.push_back(glm::mix(glm::mix(a, d, u), glm::mix(b, c, u), v));
      m.normals.push_back(n);
      m.uvs.push_back(Vec2(u * lu, v * lv));
    }
  auto at = [&](int i, int j) { return base + static_cast<uint32_t>(j * (nu + 1) + i); };
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      // The same winding as Quad's (a, c, b), (a, d, c) for the cell's own corners.
      uint32_t ca = at(i, j), cb = at(i, j + 1), cc = at(i + 1, j + 1), cd = at(i + 1, j);
      m.indices.insert(m.indices.end(), {ca, cc, cb, ca, cd, cc});
    }
}

// How far a polygon of `n` sides inside a circle of radius 1 strays from it at most.
float ChordError(int n) { return 1 - std::cos(math::kPi / n); }

// The same for a sphere of `sides` x `rings` cells: the flat cell at the equator sinks deepest, at
// its middle, a corner's distance away across both the side and the ring.
float CellError(int sides, int rings) {
  return 1 - std::cos(math::kPi / sides) * std::cos(math::kPi / (2 * rings));
}

constexpr int kCapsuleRings = 8;

// The next coarser count on the way down to `least`; `n` itself when there is none.
int Coarser(int n, int least) { return std::max(least, static_cast<int>(std::lround(n * 2.0 / 3.0))); }

std::shared_ptr<Mesh> MakeCylinder(float r, float height, int seg) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  float hh = height * 0.5f;
  for (int i = 0; i < seg; ++i) {
    float a0 = 2 * math::kPi * i / seg, a1 = 2 * math::kPi * (i + 1) / seg;
    Vec3 p0(std::cos(a0) * r, 0, std::sin(a0) * r), p1(std::cos(a1) * r, 0, std::sin(a1) * r);
    Vec3 n = glm::normalize(Vec3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)));
    Quad(*m, p1 + Vec3(0, -hh, 0), p1 + Vec3(0, hh, 0), p0 + Vec3(0, hh, 0), p0 + Vec3(0, -hh, 0), n);
    // caps
    uint32_t b = static_cast<uint32_t>(m->positions.size());
    m->positions.insert(m->positions.end(), {Vec3(0, hh, 0), p0 + Vec3(0, hh, 0), p1 + Vec3(0, hh, 0)});
    m->normals.insert(m->normals.end(), 3, Vec3(0, 1, 0));
    m->uvs.insert(m->uvs.end(), {Vec2(0.5f), Vec2(0), Vec2(1, 0)});
    m->indices.insert(m->indices.end(), {b, b + 2, b + 1});
    b = static_cast<uint32_t>(m->positions.size());
    m->positions.insert(m->positions.end(), {Vec3(0, -hh, 0), p1 + Vec3(0, -hh, 0), p0 + Vec3(0, -hh, 0)});
    m->normals.insert(m->normals.end(), 3, Vec3(0, -1, 0));
    m->uvs.insert(m->uvs.end(), {Vec2(0.5f), Vec2(0), Vec2(1, 0)});
    m->indices.insert(m->indices.end(), {b, b + 2, b + 1});
  }
  return m;
}

std::shared_ptr<Mesh> MakeSphere(float r, int seg, int rings) {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  for (int j = 0; j <= rings; ++j) {
    float v = static_cast<float>(j) / rings;
    float phi = v * math::kPi;
    for (int i = 0; i <= seg; ++i) {
      float u = static_cast<float>(i) / seg;
      float th = u * 2 * math::kPi;
      Vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      m->positions.push_back(n * r);
      m->normals.push_back(n);
      m->uvs.push_back({u, v});
    }
  }
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < seg; ++i) {
      uint32_t a = j * (seg + 1) + i, b = a + seg + 1;
      m->indices.insert(m->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  return m;
}

std::shared_ptr<Mesh> MakeCapsule(float r, float height, int seg) {
  auto m = std::make_shared<Mesh>();
  m->name = "Capsule";
  float half = std::max(0.0f, height * 0.5f - r);
  const int rings = kCapsuleRings;
  for (int j = 0; j <= rings; ++j) {
    float v = static_cast<float>(j) / rings;
    float phi = v * math::kPi;
    float yOff = j <= rings / 2 ? half : -half;
    for (int i = 0; i <= seg; ++i) {
      float th = 2 * math::kPi * i / seg;
      Vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      m->positions.push_back(n * r + Vec3(0, yOff, 0));
      m->normals.push_back(n);
      m->uvs.push_back({static_cast<float>(i) / seg, v});
    }
  }
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < seg; ++i) {
      uint32_t a = j * (seg + 1) + i, b = a + seg + 1;
      m->indices.insert(m->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  return m;
}

// Round shapes lose segments (and rings) down to these when they are small on screen.
constexpr int kLeastSegments = 6, kLeastRings = 4;

}  // namespace

std::shared_ptr<Mesh> Box(Vec3 s) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  Vec3 h = s * 0.5f;
  // +z, -z, +x, -x, +y, -y faces
  Quad(*m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {0, 0, 1});
  Quad(*m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, 0, -1});
  Quad(*m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {1, 0, 0});
  Quad(*m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {-1, 0, 0});
  Quad(*m, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {0, 1, 0});
  Quad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {0, -1, 0});
  return m;
}

constexpr int kMaxTiles = 4;

std::shared_ptr<Mesh> TiledBox(Vec3 s, float cell) {
  auto m = std::make_shared<Mesh>();
  m->name = "TiledBox";
  Vec3 h = s * 0.5f;
  cell = std::max(cell, 0.01f);
  // Long faces get longer cells: past a few cells the rasterizer's cost of the triangles outweighs
  // what finer light would show.
  auto cells = [&](float len) {
    return std::clamp(static_cast<int>(std::ceil(std::abs(len) / cell)), 1, kMaxTiles);
  };
  int nx = cells(s.x), ny = cells(s.y), nz = cells(s.z);
  // The faces as Box's, each split along its own two axes.
  TiledQuad(*m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {0, 0, 1}, nx, ny);
  TiledQuad(*m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, 0, -1}, nx,
            ny);
  TiledQuad(*m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {1, 0, 0}, nz, ny);
  TiledQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {-1, 0, 0}, nz,
            ny);
  TiledQuad(*m, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {0, 1, 0}, nx, nz);
  // The underside is never lit by anything but the sky: one cell.
  TiledQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {0, -1, 0}, 1, 1);
  return m;
}

std::shared_ptr<Mesh> GridPlane(const std::vector<float>& xs, const std::vector<float>& zs) {
  auto m = std::make_shared<Mesh>();
  m->name = "GridPlane";
  if (xs.size() < 2 || zs.size() < 2) return m;
  const uint32_t cols = static_cast<uint32_t>(xs.size());
  for (float z : zs)
    for (float x : xs) {
      m->positions.push_back({x, 0, z});
      m->normals.push_back({0, 1, 0});
      m->uvs.push_back({x, z});
    }
  for (uint32_t j = 0; j + 1 < zs.size(); ++j)
    for (uint32_t i = 0; i + 1 < cols; ++i) {
      uint32_t a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
      // Clockwise seen from above, like the box's top.
      m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
    }
  return m;
}

std::shared_ptr<Mesh> Cylinder(float r, float height, int seg) {
  seg = std::max(3, seg);
  auto m = MakeCylinder(r, height, seg);
  for (int s = Coarser(seg, kLeastSegments); s < seg; s = Coarser(s, kLeastSegments)) {
    m->lods.push_back({MakeCylinder(r, height, s), std::abs(r) * ChordError(s)});
    if (s == kLeastSegments) break;
  }
  return m;
}

std::shared_ptr<Mesh> Sphere(float r, int seg, int rings) {
  seg = std::max(3, seg);
  rings = std::max(2, rings);
  auto m = MakeSphere(r, seg, rings);
  int s = seg, q = rings;
  while (true) {
    int ns = std::min(s, Coarser(s, kLeastSegments)), nq = std::min(q, Coarser(q, kLeastRings));
    if (ns == s && nq == q) break;
    s = ns, q = nq;
    m->lods.push_back({MakeSphere(r, s, q), std::abs(r) * CellError(s, q)});
  }
  return m;
}

std::shared_ptr<Mesh> Capsule(float r, float height, int seg) {
  seg = std::max(3, seg);
  auto m = MakeCapsule(r, height, seg);
  for (int s = Coarser(seg, kLeastSegments); s < seg; s = Coarser(s, kLeastSegments)) {
    // The band down the straight middle leans in by a whole ring step, as in the full mesh.
    m->lods.push_back({MakeCapsule(r, height, s), std::abs(r) * CellError(s, kCapsuleRings / 2)});
    if (s == kLeastSegments) break;
  }
  return m;
}

std::shared_ptr<Mesh> Plane(float w, float d) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  float hw = w * 0.5f, hd = d * 0.5f;
  // Wound like the box's top, so its upper side is its outside.
  Quad(*m, {-hw, 0, hd}, {-hw, 0, -hd}, {hw, 0, -hd}, {hw, 0, hd}, {0, 1, 0});
  m->uvs = {Vec2(0, d), Vec2(0, 0), Vec2(w, 0), Vec2(w, d)};
  return m;
}

std::shared_ptr<Mesh> Terrain(float w, float d, int cx, int cz, float (*height)(float, float)) {
  auto m = std::make_shared<Mesh>();
  m->name = "Terrain";
  cx = std::max(1, cx);
  cz = std::max(1, cz);
  for (int j = 0; j <= cz; ++j)
    for (int i = 0; i <= cx; ++i) {
      float x = -w * 0.5f + w * i / cx, z = -d * 0.5f + d * j / cz;
      m->positions.push_back({x, height ? height(x, z) : 0.0f, z});
      m->uvs.push_back({x * 0.1f, z * 0.1f});
    }
  for (int j = 0; j < cz; ++j)
    for (int i = 0; i < cx; ++i) {
      uint32_t a = j * (cx + 1) + i, b = a + cx + 1;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  m->RecalculateNormals();
  return m;
}

void TiledFace(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, int nu, int nv) {
  TiledQuad(m, a, b, c, d, n, std::max(1, nu), std::max(1, nv));
}

}  // namespace meshes

}  // namespace ls
