// Rotation helpers in the game's conventions.
#include "platform/engine/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace ls::math {

// Builds, reads back and blends rotations, with angles in degrees outside and radians inside, and
// adds small helpers for stepping and blending numbers and vectors. Euler and EulerAngles must
// keep the same y, x, z product order, or angles would not survive the trip through a quaternion.
Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis)); }

Quat Euler(Vec3 d) {
  // Applied z, then x, then y: q = qy * qx * qz. The axes are unit length already, so AngleAxis's
  // normalising would hand them back unchanged.
  Quat qx = glm::angleAxis(d.x * Deg2Rad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(d.y * Deg2Rad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(d.z * Deg2Rad, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float a) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative such as -0.00001
  // would land on 360, so values that close to a full turn become 0.
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f - 1e-4f) a = 0;
  return a;
}
}  // namespace

Vec3 EulerAngles(Quat q) {
  q = glm::normalize(q);
  // Rotation matrix of qy*qx*qz; read x from its (1,2) element.
  glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row]
  float sinX = -m[2][1];
  // Rounding can push this just past 1, where asin gives NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Near x = 90 or -90 (within about 0.8 degrees) the elements used here for y and z all shrink
  // towards zero, and their angles become noise.
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put everything into y.
    y = std::atan2(-m[0][2], m[0][0]);
    // Only the combined turn can be recovered: x 90, y 30, z 10 reads back as x 90, y 20, z 0,
    // which is the same rotation.
    z = 0;
  }
  return Vec3(Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return Identity();
  Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // No right axis exists when up is parallel to forward. World z is tried as up instead, and if
  // forward lies along z as well, the x axis serves.
  if (glm::length(r) < 1e-6f) {
    r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  }
  r = glm::normalize(r);
  // Up is rebuilt at right angles to forward, so the argument only settles the roll and need not
  // be perpendicular or unit length.
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat Nlerp(Quat a, Quat b, float t) {
  // q and -q are the same rotation; flipping one makes the blend take the shorter way. Unlike
  // Slerp, t is not clamped here.
  if (glm::dot(a, b) < 0) b = -b;
  Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  return glm::normalize(q);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, and the cap keeps acos in its domain. The dot is
  // the cosine of half the angle: 0.7071 gives 45, doubled to 90.
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * Rad2Deg;
}

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  // Lands exactly on the target when it is within reach, so repeated steps never swing around it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The second test avoids dividing by a zero length when maxDelta is negative.
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float DeltaAngle(float from, float to) {
  // The result is the shortest signed turn, above -180 and up to 180: from 350 to 10 gives -340,
  // then 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace ls::math
