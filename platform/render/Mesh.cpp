// Mesh building and camera arithmetic.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Runtime.h"

namespace ls {

Vec3 Mesh::boundsMin() const {
  if (positions.empty()) return Vec3(0);
  Vec3 m = positions[0];
  for (auto& p : positions) m = glm::min(m, p);
  return m;
}

Vec3 Mesh::boundsMax() const {
  if (positions.empty()) return Vec3(0);
  Vec3 m = positions[0];
  for (auto& p : positions) m = glm::max(m, p);
  return m;
}

void Mesh::Append(const Mesh& o, const Mat4& m, Vec4 color) {
  uint32_t base = static_cast<uint32_t>(positions.size());
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  bool wantColors = !colors.empty() || !o.colors.empty() || color.x >= 0;
  if (wantColors && colors.size() < positions.size()) colors.resize(positions.size(), Vec4(1));
  for (size_t i = 0; i < o.positions.size(); ++i) {
    positions.push_back(Vec3(m * Vec4(o.positions[i], 1)));
    normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
    if (wantColors) colors.push_back(color.x >= 0 ? color : (i < o.colors.size() ? o.colors[i] : Vec4(1)));
  }
  for (uint32_t idx : o.indices) indices.push_back(base + idx);
  Touch();
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    Vec3 n = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (auto& n : normals) n = glm::length(n) > 1e-9f ? glm::normalize(n) : Vec3(0, 1, 0);
  Touch();
}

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

std::shared_ptr<Mesh> Cylinder(float r, float height, int seg) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  seg = std::max(3, seg);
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

std::shared_ptr<Mesh> Sphere(float r, int seg, int rings) {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  seg = std::max(3, seg);
  rings = std::max(2, rings);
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

std::shared_ptr<Mesh> Capsule(float r, float height, int seg) {
  auto m = std::make_shared<Mesh>();
  m->name = "Capsule";
  float half = std::max(0.0f, height * 0.5f - r);
  int rings = 8;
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

std::shared_ptr<Mesh> Plane(float w, float d) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  float hw = w * 0.5f, hd = d * 0.5f;
  Quad(*m, {-hw, 0, -hd}, {-hw, 0, hd}, {hw, 0, hd}, {hw, 0, -hd}, {0, 1, 0});
  m->uvs = {Vec2(0, 0), Vec2(0, d), Vec2(w, d), Vec2(w, 0)};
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

}  // namespace meshes

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Mat4 Camera::ViewMatrix() const {
  // Game space is left-handed (z forward); flip z into OpenGL's right-handed view space.
  Mat4 world = glm::translate(Mat4(1), transform()->position()) * glm::mat4_cast(transform()->rotation());
  Mat4 flip = glm::scale(Mat4(1), Vec3(1, 1, -1));
  return flip * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(fieldOfView * math::Deg2Rad, std::max(aspect, 0.01f), nearClipPlane, farClipPlane);
}

void Camera::ViewportPointToRay(Vec2 vp, float aspect, Vec3& origin, Vec3& direction) const {
  float t = std::tan(fieldOfView * math::Deg2Rad * 0.5f);
  Vec3 local((vp.x * 2 - 1) * t * aspect, (vp.y * 2 - 1) * t, 1);
  origin = transform()->position();
  direction = glm::normalize(transform()->rotation() * local);
}

Vec3 RenderSettings::ambientColor{0.45f, 0.47f, 0.52f};
bool RenderSettings::fog = true;
Vec3 RenderSettings::fogColor{0.62f, 0.68f, 0.76f};
float RenderSettings::fogStart = 150;
float RenderSettings::fogEnd = 900;
Vec3 RenderSettings::skyTopColor{0.25f, 0.45f, 0.75f};
Vec3 RenderSettings::skyHorizonColor{0.75f, 0.82f, 0.9f};

void RenderSettings::Reset() {
  ambientColor = {0.45f, 0.47f, 0.52f};
  fog = true;
  fogColor = {0.62f, 0.68f, 0.76f};
  fogStart = 150;
  fogEnd = 900;
  skyTopColor = {0.25f, 0.45f, 0.75f};
  skyHorizonColor = {0.75f, 0.82f, 0.9f};
}

}  // namespace ls
