// The water's clock and its grid.
#include "platform/render/WaterSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/render/Mesh.h"

namespace ls {

void WaterSurface::Update() { phase_ += static_cast<double>(Time::deltaTime()) * speed; }

namespace {

// Lines from `lo` to `hi`: cells of 3 m at `focus`, wider the further they are from it, so the waves are
// smooth where they are looked at closely and few vertices go where the fog covers them.
std::vector<float> Lines(float lo, float hi, float focus) {
  auto step = [&](float x) { return 3.0f + 0.07f * std::abs(x - focus); };
  float start = std::clamp(focus, lo, hi);
  std::vector<float> out;
  for (float x = start; x > lo; x -= step(x)) out.push_back(x);
  out.push_back(lo);
  std::reverse(out.begin(), out.end());
  for (float x = start + step(start); x < hi; x += step(x)) out.push_back(x);
  if (out.back() < hi) out.push_back(hi);
  return out;
}

}  // namespace

std::shared_ptr<Mesh> WaterSurface::Grid(Vec2 size, Vec2 focus) {
  Vec2 half = glm::abs(size) * 0.5f;
  auto mesh = meshes::GridPlane(Lines(-half.x, half.x, focus.x), Lines(-half.y, half.y, focus.y));
  mesh->name = "Water";
  return mesh;
}

}  // namespace ls
