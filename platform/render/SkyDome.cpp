// The sky's placement arithmetic, kept apart from GL so it can be checked without a window.
#include "platform/render/SkyDome.h"

#include <algorithm>
#include <cmath>

namespace ls {

Vec3 SkyDome::TowardSun(Vec3 lightForward) {
  float len = glm::length(lightForward);
  return len > 1e-6f ? -lightForward / len : Vec3(0, 1, 0);
}

bool SkyDome::DiscRect(const Mat4& viewProj, Vec3 toward, float radiusDegrees, Vec4* rect) {
  float len = glm::length(toward);
  if (len < 1e-6f || !std::isfinite(len)) return false;
  Vec3 d = toward / len;
  // A direction is a point at infinity: w = 0 leaves out where the camera stands.
  auto project = [&](Vec3 dir, Vec2* out) {
    Vec4 c = viewProj * Vec4(dir, 0);
    if (c.w <= 1e-6f) return false;
    *out = Vec2(c) / c.w;
    return true;
  };
  Vec2 mid;
  if (!project(d, &mid)) return false;
  Vec3 side = glm::normalize(glm::cross(d, std::abs(d.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  Vec3 up = glm::cross(side, d);
  float t = std::tan(glm::radians(std::clamp(radiusDegrees, 0.0f, 60.0f)));
  Vec2 reach(0);
  for (Vec3 u : {side, up}) {
    Vec2 p;
    if (!project(d + u * t, &p)) return false;
    reach = glm::max(reach, glm::abs(p - mid));
  }
  // The farther reach of the two ways across on each axis: the rectangle holds the disc even when the
  // view is rolled.
  Vec2 half = reach;
  Vec4 out(mid - half, half * 2.0f);
  if (out.x > 1 || out.y > 1 || out.x + out.z < -1 || out.y + out.w < -1) return false;
  if (rect) *rect = out;
  return true;
}

}  // namespace ls
