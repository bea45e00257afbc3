// Mesh bounds, merging and normals.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace ls {

// Measures, merges and re-normals meshes held as parallel per-vertex arrays with a triangle index
// list. Bounds are scanned anew on each call and are zero for an empty mesh. Append and
// RecalculateNormals end in Touch, which drops the coarser forms, so LodFor then returns null
// until lods is filled again.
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

const Mesh::Lod* Mesh::LodFor(float pixelsPerUnit) const {
  const Lod* best = nullptr;
  if (!(pixelsPerUnit > 0)) return best;  // also refuses NaN
  // With an error of 0.02 units, 40 pixels per unit shows 0.8 pixels and passes; 60 shows 1.2 and
  // is refused.
  for (const Lod& l : lods)
    if (l.mesh && l.error * pixelsPerUnit <= kLodPixelError && (!best || l.error > best->error)) best = &l;
  return best;
}

void Mesh::Append(const Mesh& o, const Mat4& m, Vec4 color) {
  uint32_t base = static_cast<uint32_t>(positions.size());
  // The inverse transpose keeps normals perpendicular under uneven scale; m must be invertible.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  bool wantColors = !colors.empty() || !o.colors.empty() || color.x >= 0;
  // Vertices already here turn white first, so colors stays in step with positions.
  if (wantColors && colors.size() < positions.size()) colors.resize(positions.size(), Vec4(1));
  for (size_t i = 0; i < o.positions.size(); ++i) {
    positions.push_back(Vec3(m * Vec4(o.positions[i], 1)));
    normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
    if (wantColors) colors.push_back(color.x >= 0 ? color : (i < o.colors.size() ? o.colors[i] : Vec4(1)));
  }
  // A mirroring transform turns the triangles inside out; swap two corners to keep their outside out.
  bool mirrored = glm::determinant(glm::mat3(m)) < 0;
  for (size_t i = 0; i + 2 < o.indices.size(); i += 3) {
    indices.push_back(base + o.indices[i]);
    indices.push_back(base + o.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + o.indices[mirrored ? i + 1 : i + 2]);
  }
  Touch();
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    // Left unnormalized, the cross product grows with the triangle's area, so large faces weigh
    // more in a shared vertex's normal.
    Vec3 n = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (auto& n : normals) n = glm::length(n) > 1e-9f ? glm::normalize(n) : Vec3(0, 1, 0);
  Touch();
}

}  // namespace ls
