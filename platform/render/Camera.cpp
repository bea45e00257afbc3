// Camera arithmetic.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Runtime.h"

namespace ls {

// Picks the cameras that draw and turns a camera's transform and lens fields into matrices and
// rays. Both lookups search the scene afresh on each call, so nothing here is cached.
// ProjectionMatrix and ViewportPointToRay share VerticalFovRadians, so a ray matches the drawn
// picture when both get the same aspect, of at least 0.01.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::AllInDrawOrder() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Mat4 Camera::ViewMatrix() const {
  // Game space is left-handed (z forward); flip z into OpenGL's right-handed view space.
  Mat4 world = glm::translate(Mat4(1), transform()->position()) * glm::mat4_cast(transform()->rotation());
  Mat4 flip = glm::scale(Mat4(1), Vec3(1, 1, -1));
  return flip * glm::inverse(world);
}

float Camera::VerticalFovRadians(float aspect) const {
  const float fov = fieldOfView * math::Deg2Rad;
  aspect = std::max(aspect, 0.01f);
  if (keepWidthAspect <= 0 || aspect >= keepWidthAspect) return fov;
  // Half the width seen is the half-angle's tangent times the aspect, so scaling the tangent by
  // keepWidthAspect / aspect holds it constant: 60 degrees kept at 16:9 becomes about 75 at 4:3.
  return 2 * std::atan(std::tan(fov * 0.5f) * keepWidthAspect / aspect);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(VerticalFovRadians(aspect), std::max(aspect, 0.01f), nearClipPlane, farClipPlane);
}

void Camera::ViewportPointToRay(Vec2 vp, float aspect, Vec3& origin, Vec3& direction) const {
  float t = std::tan(VerticalFovRadians(aspect) * 0.5f);
  Vec3 local((vp.x * 2 - 1) * t * aspect, (vp.y * 2 - 1) * t, 1);
  origin = transform()->position();
  direction = glm::normalize(transform()->rotation() * local);
}

}  // namespace ls
