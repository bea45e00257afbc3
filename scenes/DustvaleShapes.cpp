// Meshes for Dustvale's props, built in code.
#include "scenes/DustvaleShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "play/Xorshift.h"
#include "scenes/SceneryMerge.h"

namespace ls {

namespace {

// Uvs in metres, projected on the plane the face turns most towards.
Vec2 Planar(Vec3 p, Vec3 n) {
  // The axis with the largest normal component is dropped, so the texture isn't squeezed along a
  // steep face. Ties go to y first, then x, which gives a 45-degree slope the ground projection.
  Vec3 a = glm::abs(n);
  if (a.y >= a.x && a.y >= a.z) return Vec2(p.x, p.z);
  if (a.x >= a.z) return Vec2(p.z, p.y);
  return Vec2(p.x, p.y);
}

// A flat triangle turned to face away from `inside` (or along `facing` when given).
void Tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 facing) {
  Vec3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  // The cross product's length is twice the triangle's area, so collapsed triangles are dropped
  // here before the division. Rock relies on this where a ring shrinks to its pole.
  if (len < 1e-8f) return;
  n /= len;
  if (glm::dot(n, facing) < 0) {
    // Swapping two corners and negating the normal together keeps the winding and the normal in
    // agreement.
    std::swap(b, c);
    n = -n;
  }
  uint32_t base = static_cast<uint32_t>(m.positions.size());
  // Corners are never shared between triangles, so each keeps its own normal and the facets stay
  // sharp.
  for (Vec3 p : {a, b, c}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(Planar(p, n));
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void TwoSided(Mesh& m, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::cross(b - a, c - a);
  // Two opposed copies, each with its own normal, so both sides are lit correctly. Only the sign
  // of n matters to Tri, so it needn't be unit length.
  Tri(m, a, b, c, n);
  Tri(m, a, b, c, -n);
}

// A flat four-sided face a-b-c-d (round its edge) split into cells no longer than the bake cell; the
// cells share their corners, as they share the face's one normal.
void Face(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing) {
  float cell = SceneryMerge::kBakeCell;
  // The longer of two opposite edges sets the count. Four cells each way is the limit, so a face
  // costs at most 25 vertices and an edge beyond four bake cells gets longer cells.
  int nu =
      std::clamp(static_cast<int>(std::ceil(std::max(glm::length(b - a), glm::length(c - d)) / cell)), 1, 4);
  int nv =
      std::clamp(static_cast<int>(std::ceil(std::max(glm::length(d - a), glm::length(c - b)) / cell)), 1, 4);
  if (nu == 1 && nv == 1) {
    Tri(m, a, b, c, facing);
    Tri(m, a, c, d, facing);
    return;
  }
  // The normal comes from the corner at a alone, so the four corners should lie close to one
  // plane.
  Vec3 n = glm::cross(b - a, d - a);
  if (glm::dot(n, facing) < 0) n = -n;
  if (glm::length(n) < 1e-8f) return;
  n = glm::normalize(n);
  uint32_t base = static_cast<uint32_t>(m.positions.size());
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      float u = static_cast<float>(i) / nu, v = static_cast<float>(j) / nv;
      // u runs from a to b and v from a to d, so opposite edges may differ in length, as on a
      // tapering wall.
      Vec3 p = glm::mix(glm::mix(a, b, u), glm::mix(d, c, u), v);
      m.positions.push_back(p);
      m.normals.push_back(n);
      m.uvs.push_back(Planar(p, n));
    }
  // Vertices were pushed row by row, nu + 1 to a row: with nu = 2, at(1, 2) is base + 7.
  auto at = [&](int i, int j) { return base + static_cast<uint32_t>(j * (nu + 1) + i); };
  // Wound as Tri winds: the corners turn about the normal.
  bool flip = glm::dot(glm::cross(b - a, d - a), n) < 0;
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      uint32_t p0 = at(i, j), p1 = at(i + 1, j), p2 = at(i + 1, j + 1), p3 = at(i, j + 1);
      if (flip)
        m.indices.insert(m.indices.end(), {p0, p2, p1, p0, p3, p2});
      else
        m.indices.insert(m.indices.end(), {p0, p1, p2, p0, p2, p3});
    }
}

Vec2 Middle(const std::vector<Vec2>& outline) {
  Vec2 mid(0);
  for (Vec2 p : outline) mid += p;
  return mid / static_cast<float>(outline.size());
}

}  // namespace

std::vector<Vec2> DustvaleShapes::Polygon(int sides, float rx, float rz, float turn) {
  std::vector<Vec2> out;
  for (int i = 0; i < sides; ++i) {
    // Angles are radians from +x towards +z, and the radii reach the corners, not the flats. Eight
    // sides turned by pi / 8 put a flat side towards +x.
    float a = turn + 2 * math::kPi * i / sides;
    out.push_back(Vec2(std::cos(a) * rx, std::sin(a) * rz));
  }
  return out;
}

std::vector<Vec2> DustvaleShapes::Softened(float w, float d, float corner) {
  // The cut can't exceed half of either side, or the points would cross over.
  float x = w * 0.5f, z = d * 0.5f, k = std::min({corner, x, z});
  return {{-x + k, -z}, {x - k, -z}, {x, -z + k}, {x, z - k},
          {x - k, z},   {-x + k, z}, {-x, z - k}, {-x, -z + k}};
}

std::vector<Vec2> DustvaleShapes::Rough(int sides, float rx, float rz, float jitter, uint32_t seed) {
  Xorshift rng(seed);
  std::vector<Vec2> out = Polygon(sides, rx, rz, rng.Random() * 0.5f);
  // Each corner slides along its own ray, so the corners keep their order. Keep the jitter small,
  // as Frustum needs a convex outline: with eight sides and 0.12, a corner at 0.88 still lies
  // outside the chord between neighbours at 1.12, which passes at about 0.79.
  for (Vec2& p : out) p *= 1 + jitter * (rng.Random() * 2 - 1);
  return out;
}

// The base sits at y = 0 and is left open, so the underside must rest on or in something.
std::shared_ptr<Mesh> DustvaleShapes::Frustum(const std::vector<Vec2>& outline, float height, float topScale,
                                              Vec2 topShift, bool cap) {
  auto m = std::make_shared<Mesh>();
  m->name = "Frustum";
  Vec2 mid = Middle(outline);
  auto top = [&](Vec2 p) {
    // Scaling is about the mean corner, then the shift is added. Dune's 0.3 scale and 0.22 shift
    // put the top between 0.07 and 0.37 of its width, against a base of -0.5 to 0.5: a run of 0.57
    // on one side and 0.13 on the other.
    Vec2 q = mid + (p - mid) * topScale + topShift;
    return Vec3(q.x, height, q.y);
  };
  Vec3 centre(mid.x + topShift.x, height * 0.5f, mid.y + topShift.y);
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    Vec3 a(p.x, 0, p.y), b(q.x, 0, q.y);
    Vec3 out = (a + b + top(p) + top(q)) * 0.25f - centre;
    Face(*m, a, b, top(q), top(p), out);
    // The outline is convex, so its top is a fan from its first corner.
    if (cap && i > 0 && i + 1 < outline.size()) Tri(*m, top(outline[0]), top(p), top(q), Vec3(0, 1, 0));
  }
  return m;
}

std::shared_ptr<Mesh> DustvaleShapes::Rock(Vec3 size, uint32_t seed) {
  auto m = std::make_shared<Mesh>();
  m->name = "Rock";
  Xorshift rng(seed);
  const int sides = 6, rings = 4;
  // Corners of a coarse sphere, each pushed in or out; the lowest ring squashed into a flat base.
  std::vector<Vec3> at((rings + 1) * sides);
  float turn = rng.Random();
  for (int j = 0; j <= rings; ++j)
    for (int i = 0; i < sides; ++i) {
      float phi = math::kPi * j / rings, th = turn + 2 * math::kPi * (i + 0.5f * (j % 2)) / sides;
      // The poles take no jitter, because all six corners of a pole ring must meet in one point.
      float k = (j == 0 || j == rings) ? 1 : 0.78f + 0.4f * rng.Random();
      Vec3 p(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      p = p * k * size * 0.5f;
      // Heights are cut at -0.2 of size.y, then lifted by as much so that the rock stands on y =
      // 0. For a size.y of 2 the top pole goes from 1 to 1.4 and the bottom one from -1 to 0.
      at[j * sides + i] = Vec3(p.x, std::max(p.y, -size.y * 0.2f) + size.y * 0.2f, p.z);
    }
  Vec3 centre(0, size.y * 0.2f, 0);
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < sides; ++i) {
      Vec3 a = at[j * sides + i], b = at[j * sides + (i + 1) % sides];
      Vec3 c = at[(j + 1) * sides + (i + 1) % sides], d = at[(j + 1) * sides + i];
      Tri(*m, a, b, c, (a + b + c) / 3.0f - centre);
      Tri(*m, a, c, d, (a + c + d) / 3.0f - centre);
    }
  return m;
}

std::shared_ptr<Mesh> DustvaleShapes::Cloth(float w, float d, float sag, float slope) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cloth";
  const int nx = 4, nz = 2;
  auto at = [&](int i, int j) {
    float u = static_cast<float>(i) / nx, v = static_cast<float>(j) / nz;
    // A parabola across the width: zero at both side edges and the full sag in the middle. The
    // slope lowers the -z edge, so with Stall's 0.16 and 0.38 the middle of the front hangs 0.54
    // below the back corners.
    float dip = sag * (1 - (2 * u - 1) * (2 * u - 1));
    return Vec3((u - 0.5f) * w, -dip - slope * (1 - v), (v - 0.5f) * d);
  };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      TwoSided(*m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
      TwoSided(*m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
  return m;
}

std::shared_ptr<Mesh> DustvaleShapes::Panel(float w, float h, bool twoSided) {
  auto m = std::make_shared<Mesh>();
  m->name = "Panel";
  Vec3 a(-w * 0.5f, -h * 0.5f, 0), b(w * 0.5f, -h * 0.5f, 0), c(w * 0.5f, h * 0.5f, 0),
      d(-w * 0.5f, h * 0.5f, 0);
  // The -z side comes first, since a one-sided panel stops after it and must face the way the
  // props' fronts do.
  for (Vec3 facing : {Vec3(0, 0, -1), Vec3(0, 0, 1)}) {
    Tri(*m, a, b, c, facing);
    Tri(*m, a, c, d, facing);
    if (!twoSided) break;
  }
  return m;
}

std::shared_ptr<Mesh> DustvaleShapes::Frond(float length, float width, float droop) {
  auto m = std::make_shared<Mesh>();
  m->name = "Frond";
  const int n = 3;
  // The rib leaves the origin along +z, rising before it falls. With a droop of 0.6 it peaks at
  // about t = 0.29 and its tip ends 0.25 of the length below the root.
  auto rib = [&](float t) { return Vec3(0, length * (0.35f * t - droop * t * t), length * t); };
  for (int k = 0; k < n; ++k) {
    float t0 = static_cast<float>(k) / n, t1 = static_cast<float>(k + 1) / n;
    // The leaflets are widest a third of the way out and fold down from the rib.
    auto half = [&](float t) {
      // The min stops the sine at pi, so the width reaches zero from about t = 0.73 and never
      // turns negative, which would cross the two sides over.
      return width * 0.5f * std::sin(math::kPi * std::min(1.0f, t * 1.3f + 0.05f));
    };
    for (float side : {-1.0f, 1.0f}) {
      Vec3 e0 = rib(t0) + Vec3(side * half(t0), -half(t0) * 0.45f, 0);
      Vec3 e1 = rib(t1) + Vec3(side * half(t1), -half(t1) * 0.45f, 0);
      TwoSided(*m, rib(t0), rib(t1), e1);
      TwoSided(*m, rib(t0), e1, e0);
    }
  }
  return m;
}

}  // namespace ls
