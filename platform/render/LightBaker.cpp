// Rays from each vertex to the sun, around it for occlusion and to each lamp, against oriented boxes.
#include "platform/render/LightBaker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Mesh.h"

namespace ls {
namespace {

// Where a ray leaves a surface: a little off it, so it does not strike the surface it starts on.
constexpr float kLift = 0.04f;
// How much wider than a box's bounding circle the ground cells that list it reach.
constexpr float kIndexSlack = 0.05f;

// Directions around the normal (z up here) for occlusion: a ring low down, where walls and the ground
// close in, and a ring higher up under overhangs. Fixed, so every bake is the same.
struct Around {
  Vec3 dirs[10];
  Around() {
    for (int i = 0; i < 6; ++i) {
      float a = math::kPi * 2 * i / 6, e = 0.45f;
      dirs[i] = {std::cos(a) * std::cos(e), std::sin(a) * std::cos(e), std::sin(e)};
    }
    for (int i = 0; i < 3; ++i) {
      float a = math::kPi * 2 * (i + 0.5f) / 3, e = 1.05f;
      dirs[6 + i] = {std::cos(a) * std::cos(e), std::sin(a) * std::cos(e), std::sin(e)};
    }
    dirs[9] = {0, 0, 1};
  }
};
const Around kAround;

}  // namespace

void LightBaker::AddBox(const Mat4& localToWorld, Vec3 min, Vec3 max) {
  Box b;
  b.toLocal = glm::inverse(localToWorld);
  b.min = min;
  b.max = max;
  b.center = Vec3(localToWorld * Vec4((min + max) * 0.5f, 1));
  float scale = std::max({glm::length(Vec3(localToWorld[0])), glm::length(Vec3(localToWorld[1])),
                          glm::length(Vec3(localToWorld[2]))});
  b.radius = glm::length(max - min) * 0.5f * scale;
  b.worldMin = Vec3(std::numeric_limits<float>::max());
  b.worldMax = -b.worldMin;
  for (int c = 0; c < 8; ++c) {
    Vec3 corner((c & 1) ? max.x : min.x, (c & 2) ? max.y : min.y, (c & 4) ? max.z : min.z);
    Vec3 w = Vec3(localToWorld * Vec4(corner, 1));
    b.worldMin = glm::min(b.worldMin, w);
    b.worldMax = glm::max(b.worldMax, w);
  }
  b.worldMin -= Vec3(kIndexSlack);
  b.worldMax += Vec3(kIndexSlack);
  boxes_.push_back(b);
  indexReady_ = false;
}

void LightBaker::BuildIndex() const {
  indexReady_ = true;
  cells_.clear();
  cellsX_ = cellsZ_ = 0;
  if (boxes_.empty()) return;
  float x0 = boxes_[0].center.x, x1 = x0, z0 = boxes_[0].center.z, z1 = z0;
  for (const Box& b : boxes_) {
    x0 = std::min(x0, b.center.x - b.radius);
    x1 = std::max(x1, b.center.x + b.radius);
    z0 = std::min(z0, b.center.z - b.radius);
    z1 = std::max(z1, b.center.z + b.radius);
  }
  // Cells of 4 m or more, at most 256 a side: a place of a few hundred metres fits in a few MB.
  cellSize_ = std::max({4.0f, (x1 - x0) / 256, (z1 - z0) / 256});
  originX_ = x0;
  originZ_ = z0;
  cellsX_ = static_cast<int>((x1 - x0) / cellSize_) + 1;
  cellsZ_ = static_cast<int>((z1 - z0) / cellSize_) + 1;
  cells_.assign(static_cast<size_t>(cellsX_) * cellsZ_, {});
  seen_.assign(boxes_.size(), 0);
  query_ = 0;
  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    const Box& b = boxes_[i];
    // A little wider than the circle, so rounding at a cell's edge never loses a box.
    float r = b.radius + kIndexSlack;
    int ix0 = std::clamp(static_cast<int>((b.center.x - r - originX_) / cellSize_), 0, cellsX_ - 1);
    int ix1 = std::clamp(static_cast<int>((b.center.x + r - originX_) / cellSize_), 0, cellsX_ - 1);
    int iz0 = std::clamp(static_cast<int>((b.center.z - r - originZ_) / cellSize_), 0, cellsZ_ - 1);
    int iz1 = std::clamp(static_cast<int>((b.center.z + r - originZ_) / cellSize_), 0, cellsZ_ - 1);
    for (int iz = iz0; iz <= iz1; ++iz)
      for (int ix = ix0; ix <= ix1; ++ix) cells_[static_cast<size_t>(iz) * cellsX_ + ix].push_back(i);
  }
}

template <typename Visit>
bool LightBaker::ForCellsAlong(Vec3 from, Vec3 to, float widen, Visit&& visit) const {
  if (!indexReady_) BuildIndex();
  if (cells_.empty()) return false;
  if (++query_ == 0) {  // wrapped round: forget every mark
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  // Column by column of cells the footprint crosses, the rows it spans there (plus the widening).
  float ax = from.x - originX_, az = from.z - originZ_, bx = to.x - originX_, bz = to.z - originZ_;
  float lo = std::min(ax, bx) - widen, hi = std::max(ax, bx) + widen;
  int ix0 = std::max(0, static_cast<int>(std::floor(lo / cellSize_)));
  int ix1 = std::min(cellsX_ - 1, static_cast<int>(std::floor(hi / cellSize_)));
  float dx = bx - ax, dz = bz - az;
  for (int ix = ix0; ix <= ix1; ++ix) {
    float cx0 = ix * cellSize_, cx1 = cx0 + cellSize_;
    float za = az, zb = bz;
    if (std::abs(dx) > 1e-6f) {
      // Where the footprint's line is over this column (clipped to the segment).
      float t0 = std::clamp((cx0 - widen - ax) / dx, 0.0f, 1.0f),
            t1 = std::clamp((cx1 + widen - ax) / dx, 0.0f, 1.0f);
      za = az + dz * t0;
      zb = az + dz * t1;
    }
    int iz0 = std::max(0, static_cast<int>(std::floor((std::min(za, zb) - widen) / cellSize_)));
    int iz1 = std::min(cellsZ_ - 1, static_cast<int>(std::floor((std::max(za, zb) + widen) / cellSize_)));
    for (int iz = iz0; iz <= iz1; ++iz)
      for (uint32_t i : cells_[static_cast<size_t>(iz) * cellsX_ + ix]) {
        if (seen_[i] == query_) continue;
        seen_[i] = query_;
        if (visit(i)) return true;
      }
  }
  return false;
}

float LightBaker::Hit(const Box& b, Vec3 from, Vec3 dir, float reach) const {
  // Quick refusal: the ray's segment passes farther from the centre than the box reaches.
  float t = std::clamp(glm::dot(b.center - from, dir), 0.0f, reach);
  Vec3 off = b.center - (from + dir * t);
  if (glm::dot(off, off) > b.radius * b.radius) return -1;
  // Second refusal: the segment misses the placed box's (slightly widened) axis-aligned bounds.
  {
    float enter = 0, leave = reach;
    for (int k = 0; k < 3; ++k) {
      if (std::abs(dir[k]) < 1e-12f) {
        if (from[k] < b.worldMin[k] || from[k] > b.worldMax[k]) return -1;
        continue;
      }
      float t0 = (b.worldMin[k] - from[k]) / dir[k], t1 = (b.worldMax[k] - from[k]) / dir[k];
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
      if (enter > leave + kIndexSlack) return -1;
    }
  }
  Vec3 o = Vec3(b.toLocal * Vec4(from, 1));
  Vec3 d = Vec3(b.toLocal * Vec4(dir * reach, 0));  // along the segment, 0..1
  float enter = 0, leave = 1;
  bool inside = true;
  for (int k = 0; k < 3; ++k) {
    if (o[k] < b.min[k] || o[k] > b.max[k]) inside = false;
    if (std::abs(d[k]) < 1e-12f) {
      if (o[k] < b.min[k] || o[k] > b.max[k]) return -1;
      continue;
    }
    float t0 = (b.min[k] - o[k]) / d[k], t1 = (b.max[k] - o[k]) / d[k];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return -1;
  }
  // A ray from inside a box (a surface wrapped by a thin band around it) is not shadowed by it.
  if (inside) return -1;
  return enter * reach;
}

bool LightBaker::Blocked(Vec3 from, Vec3 dir, float reach) const {
  if (!indexed_) {
    for (const Box& b : boxes_)
      if (Hit(b, from, dir, reach) >= 0) return true;
    return false;
  }
  // A box the segment passes within its radius of lies, seen from above, within that radius of the
  // segment's footprint, so it is filed in a cell the footprint crosses.
  return ForCellsAlong(from, from + dir * reach, kIndexSlack,
                       [&](uint32_t i) { return Hit(boxes_[i], from, dir, reach) >= 0; });
}

float LightBaker::SunVisibility(Vec3 point, Vec3 normal, Vec3 sunDirection) const {
  Vec3 toSun = -glm::normalize(sunDirection);
  if (glm::dot(normal, toSun) <= 0) return 1;  // facing away: no sunlight to take away
  return Blocked(point + normal * kLift, toSun, kShadowReach) ? 0.0f : 1.0f;
}

float LightBaker::Occlusion(Vec3 point, Vec3 normal) const {
  Vec3 n = glm::normalize(normal);
  Vec3 helper = std::abs(n.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  Vec3 tx = glm::normalize(glm::cross(helper, n)), ty = glm::cross(n, tx);
  Vec3 from = point + n * kLift;
  // Only boxes within reach of the point can occlude it.
  std::vector<const Box*> near;
  if (indexed_) {
    ForCellsAlong(from, from, kOcclusionRadius + kIndexSlack, [&](uint32_t i) {
      const Box& b = boxes_[i];
      if (glm::length(b.center - from) <= b.radius + kOcclusionRadius) near.push_back(&b);
      return false;
    });
  } else {
    for (const Box& b : boxes_)
      if (glm::length(b.center - from) <= b.radius + kOcclusionRadius) near.push_back(&b);
  }
  if (near.empty()) return 0;
  float sum = 0;
  for (const Vec3& a : kAround.dirs) {
    Vec3 dir = tx * a.x + ty * a.y + n * a.z;
    float nearest = -1;
    for (const Box* b : near) {
      float t = Hit(*b, from, dir, kOcclusionRadius);
      if (t >= 0 && (nearest < 0 || t < nearest)) nearest = t;
    }
    if (nearest >= 0) sum += 1 - nearest / kOcclusionRadius;  // the nearer, the darker
  }
  return sum / static_cast<float>(std::size(kAround.dirs));
}

void LightBaker::Bake(Mesh& mesh, const Sky& sky) const {
  const size_t n = mesh.positions.size();
  mesh.colors.resize(n, Vec4(1));
  const Vec3 l = glm::normalize(sky.sunDirection);
  const bool sun = glm::dot(sky.sunColor, sky.sunColor) > 0;
  for (size_t i = 0; i < n; ++i) {
    Vec3 p = mesh.positions[i];
    Vec3 nn = i < mesh.normals.size() ? glm::normalize(mesh.normals[i]) : Vec3(0, 1, 0);
    // The renderer's own light (ambient with a little more from the sky side, plus the sun), with
    // the shadow and occlusion it cannot see.
    float open = 1 - 0.8f * Occlusion(p, nn);
    Vec3 light = sky.ambient * (0.75f + 0.35f * (0.5f + 0.5f * nn.y)) * open;
    float facing = std::max(glm::dot(nn, -l), 0.0f);
    if (sun && facing > 0) light += sky.sunColor * facing * SunVisibility(p, nn, l) * (0.6f + 0.4f * open);
    for (const Lamp& lamp : sky.lamps) {
      Vec3 to = lamp.position - p;
      float d = glm::length(to);
      if (d >= lamp.range || d < 1e-4f) continue;
      float ndl = glm::dot(nn, to / d);
      if (ndl <= 0) continue;
      // Lamps sit inside their own fittings; the last bit of the way to them is not tested.
      if (Blocked(p + nn * kLift, to / d, std::max(0.0f, d - 0.5f))) continue;
      float fall = 1 - d / lamp.range;
      light += lamp.color * ndl * fall * fall;
    }
    Vec4& c = mesh.colors[i];
    c = Vec4(Vec3(c) * light, c.a);
  }
  mesh.Touch();
}

Vec3 LightBaker::TintAt(Vec3 point, const Sky& sky) const {
  // A standing thing has faces every way; it is lit here as one face up and towards the sun, and its
  // width is taken into account by testing the sun at four points around it, so it goes into shade by
  // quarters rather than all at once.
  const Vec3 l = glm::normalize(sky.sunDirection);
  Vec3 toSun = -l, up(0, 1, 0);
  Vec3 n = glm::normalize(Vec3(toSun.x, 0, toSun.z) + up);
  if (!std::isfinite(n.x)) n = up;
  float skySide = 0.75f + 0.35f * (0.5f + 0.5f * n.y);
  float facing = std::max(glm::dot(n, toSun), 0.0f);
  const bool sun = glm::dot(sky.sunColor, sky.sunColor) > 0 && facing > 0;
  Vec3 openLight = sky.ambient * skySide + (sun ? sky.sunColor * facing : Vec3(0));

  float open = 1 - 0.8f * Occlusion(point, up);
  Vec3 light = sky.ambient * skySide * open;
  if (sun) {
    Vec3 side = glm::normalize(glm::cross(std::abs(l.y) < 0.99f ? up : Vec3(1, 0, 0), l));
    Vec3 across = glm::cross(l, side);
    float seen = 0;
    for (Vec3 off : {side * 0.3f, -side * 0.3f, across * 0.3f, -across * 0.3f})
      seen += Blocked(point + off, toSun, kShadowReach) ? 0.0f : 0.25f;
    light += sky.sunColor * facing * seen * (0.6f + 0.4f * open);
  }
  for (const Lamp& lamp : sky.lamps) {
    Vec3 to = lamp.position - point;
    float d = glm::length(to);
    if (d >= lamp.range || d < 1e-4f) continue;
    if (Blocked(point, to / d, std::max(0.0f, d - 0.5f))) continue;
    float fall = 1 - d / lamp.range;
    light += lamp.color * fall * fall;
  }
  Vec3 tint;
  for (int k = 0; k < 3; ++k)
    tint[k] = openLight[k] > 1e-4f ? std::clamp(light[k] / openLight[k], 0.0f, kMaxTint) : 1.0f;
  return tint;
}

}  // namespace ls
