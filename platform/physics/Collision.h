// What a contact call receives: the other side of the contact and where it touched.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its body, when it has one
  Transform* transform = nullptr;
  Vec3 point{0};   // a contact point in world space
  Vec3 normal{0};  // pointing from the other collider towards this one
  Vec3 relativeVelocity{0};
};

}  // namespace ls
