// Position, rotation and scale of an object, and its place in the object tree.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1, 1, 1};

  Transform* parent() const { return parent_; }
  Transform* root();
  // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // A descendant by a '/'-separated path of child names; inactive children are found too.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(math::Euler(degrees)); }
  Vec3 localEulerAngles() const { return math::EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation = math::Euler(degrees); }
  Vec3 lossyScale() const;
  // position(), rotation() and lossyScale() at once, checking the kept world pose once.
  void GetWorldPose(Vec3& position, Quat& rotation, Vec3& scale) const;
  void SetPositionAndRotation(Vec3 p, Quat r) {
    SetPosition(p);
    SetRotation(r);
  }

  Vec3 forward() const { return math::Forward(rotation()); }
  Vec3 right() const { return math::Right(rotation()); }
  Vec3 up() const { return math::Up(rotation()); }

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3(0, 1, 0));

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();
  // The world pose, worked out again only when this transform's local pose, its parent or the parent's
  // world pose changed since (the local fields are public, so their bits are compared at each use).
  struct WorldPose {
    uint64_t stamp = 0;  // 0: never worked out; otherwise unique to this result
    const Transform* parent = nullptr;
    uint64_t parentStamp = 0;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    Mat4 matrix{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };
  const WorldPose& World() const;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldPose world_;
};

}  // namespace ls
