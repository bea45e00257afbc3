// Faceted shapes for Frostholm's props.
#include "scenes/FrostholmShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "play/Xorshift.h"

namespace ls {
namespace {

// Uvs in metres for a flat face: the ground's axes for what faces up, else along the face and up it.
Vec2 FaceUv(Vec3 p, Vec3 n) {
  if (std::abs(n.y) > 0.7f) return Vec2(p.x, p.z);
  Vec3 along = glm::normalize(glm::cross(Vec3(0, 1, 0), n));
  return Vec2(glm::dot(p, along), p.y);
}

// A flat triangle turned so its outside faces away from `inside`.
void Tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
  Vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, n) < 1e-12f) return;
  n = glm::normalize(n);
  if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) {
    std::swap(b, c);
    n = -n;
  }
  auto base = static_cast<uint32_t>(m.positions.size());
  for (Vec3 p : {a, b, c}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(FaceUv(p, n));
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A flat quad a-b-c-d split into cells, its outside away from `inside`; a-b runs `nv` cells, a-d `nu`.
void Face(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside, int nu, int nv) {
  Vec3 n = glm::cross(d - a, b - a);
  if (glm::dot(n, n) < 1e-12f) return;
  n = glm::normalize(n);
  if (glm::dot(n, (a + b + c + d) * 0.25f - inside) < 0) {
    std::swap(b, d);
    std::swap(nu, nv);
    n = -n;
  }
  meshes::TiledFace(m, a, b, c, d, n, nu, nv);
}

int Cells(float length, float cell, int most) {
  return std::clamp(static_cast<int>(std::ceil(length / std::max(cell, 0.01f))), 1, most);
}

}  // namespace

std::shared_ptr<Mesh> FrostholmShapes::Cone(float bottom, float top, float height, int sides, bool closed,
                                            float turn) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cone";
  sides = std::max(3, sides);
  const Vec3 inside(0, height * 0.5f, 0), apex(0, height, 0);
  auto corner = [&](int i, float r, float y) {
    float a = 2 * math::kPi * (i + turn) / sides;
    return Vec3(std::cos(a) * r, y, std::sin(a) * r);
  };
  for (int i = 0; i < sides; ++i) {
    Vec3 b0 = corner(i, bottom, 0), b1 = corner(i + 1, bottom, 0);
    if (top <= 0) {
      Tri(*m, b0, b1, apex, inside);
    } else {
      Vec3 t0 = corner(i, top, height), t1 = corner(i + 1, top, height);
      Face(*m, b0, t0, t1, b1, inside, 1, 1);
      if (closed) Tri(*m, apex, t0, t1, Vec3(0));
    }
    if (closed) Tri(*m, Vec3(0), b0, b1, apex);
  }
  return m;
}

std::shared_ptr<Mesh> FrostholmShapes::Lump(Vec3 size, int sides, uint32_t seed, float from, float to,
                                            float grow) {
  auto m = std::make_shared<Mesh>();
  m->name = "Lump";
  sides = std::max(4, sides);
  Xorshift rng(seed);
  // Rings up the lump: the share of its height and of its half width at each. The foot ring is sunk
  // a little so no gap shows where it meets the ground.
  constexpr int kRings = 4;
  const float heights[kRings] = {-0.06f, 0.36f, 0.7f, 0.92f};
  const float widths[kRings] = {1, 0.86f, 0.6f, 0.3f};
  std::vector<Vec3> ring[kRings];
  for (int k = 0; k < kRings; ++k)
    for (int i = 0; i < sides; ++i) {
      float a = 2 * math::kPi * (i + (rng.Random() - 0.5f) * 0.5f) / sides;
      float r = widths[k] * (0.82f + 0.36f * rng.Random());
      float y = k == 0 ? heights[0] : heights[k] + (rng.Random() - 0.5f) * 0.1f;
      ring[k].push_back(Vec3(std::cos(a) * r * size.x * 0.5f, y * size.y, std::sin(a) * r * size.z * 0.5f) *
                        grow);
    }
  Vec3 peak =
      Vec3((rng.Random() - 0.5f) * size.x * 0.15f, size.y, (rng.Random() - 0.5f) * size.z * 0.15f) * grow;
  // A side face looks away from the axis at its own height (tall lumps lean in too steeply for one
  // middle point); the top looks away from a point low inside.
  auto side = [&](Vec3 a, Vec3 b, Vec3 c) { Tri(*m, a, b, c, Vec3(0, (a.y + b.y + c.y) / 3, 0)); };
  const Vec3 inside(0, size.y * 0.35f * grow, 0);
  auto wanted = [&](float lo, float hi) { return lo >= from - 1e-4f && hi <= to + 1e-4f; };
  for (int k = 0; k + 1 < kRings; ++k) {
    if (!wanted(std::max(0.0f, heights[k]), heights[k + 1])) continue;
    for (int i = 0; i < sides; ++i) {
      int j = (i + 1) % sides;
      // Two triangles, not a quad: the corners are not in one plane, and the fold is a facet more.
      side(ring[k][i], ring[k][j], ring[k + 1][j]);
      side(ring[k][i], ring[k + 1][j], ring[k + 1][i]);
    }
  }
  if (wanted(heights[kRings - 1], 1))
    for (int i = 0; i < sides; ++i)
      Tri(*m, ring[kRings - 1][i], ring[kRings - 1][(i + 1) % sides], peak, inside);
  return m;
}

std::shared_ptr<Mesh> FrostholmShapes::Extrusion(const std::vector<Vec2>& profile, float length, float cell) {
  auto m = std::make_shared<Mesh>();
  m->name = "Extrusion";
  if (profile.size() < 3) return m;
  Vec2 mid(0);
  for (Vec2 p : profile) mid += p;
  mid /= static_cast<float>(profile.size());
  const float h = length * 0.5f;
  auto at = [](float x, Vec2 p) { return Vec3(x, p.y, p.x); };
  const int nu = Cells(length, cell, 8);
  for (size_t i = 0; i < profile.size(); ++i) {
    Vec2 p = profile[i], q = profile[(i + 1) % profile.size()];
    int nv = Cells(glm::length(q - p), cell, 4);
    // The two ends, each a fan from the middle of the profile.
    Tri(*m, at(-h, mid), at(-h, p), at(-h, q), at(0, mid));
    Tri(*m, at(h, mid), at(h, p), at(h, q), at(0, mid));
    if (p.y <= 0 && q.y <= 0) continue;
    Face(*m, at(-h, p), at(-h, q), at(h, q), at(h, p), at(0, mid), nu, nv);
  }
  return m;
}

std::shared_ptr<Mesh> FrostholmShapes::Beam(Vec3 a, Vec3 b, float thickness, int sides) {
  auto m = std::make_shared<Mesh>();
  m->name = "Beam";
  Vec3 d = b - a;
  if (glm::dot(d, d) < 1e-10f) return m;
  sides = std::max(3, sides);
  Vec3 dir = glm::normalize(d);
  Vec3 u = glm::normalize(glm::cross(dir, std::abs(dir.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
  Vec3 v = glm::cross(dir, u);
  float r = thickness * 0.5f;
  auto corner = [&](int i) {
    float t = 2 * math::kPi * (i + 0.5f) / sides;
    return (u * std::cos(t) + v * std::sin(t)) * r;
  };
  for (int i = 0; i < sides; ++i) {
    Vec3 c0 = corner(i), c1 = corner(i + 1);
    Face(*m, a + c0, b + c0, b + c1, a + c1, (a + b) * 0.5f, 1, 1);
  }
  return m;
}

}  // namespace ls
