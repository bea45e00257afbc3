// The closest hit of a ray: where, which way the surface faces, how far, and what was hit.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
};

}  // namespace ls
