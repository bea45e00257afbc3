// A mesh bound to bones: each vertex follows up to four bone transforms by weight. After each frame's
// updates it bakes the pose into the plain mesh of the MeshRenderer on the same object, which the
// front end draws, and only when the pose (or the bind mesh) changed since the last bake.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

struct Mesh;
class GameObject;
class Transform;

struct BoneWeight {
  std::array<int, 4> bone{0, 0, 0, 0};
  std::array<float, 4> weight{0, 0, 0, 0};
};

class SkinnedMeshRenderer : public Component {
 public:
  // The mesh in its bind pose, in this object's local space.
  std::shared_ptr<Mesh> sharedMesh;
  // One per vertex of sharedMesh.
  std::vector<BoneWeight> weights;

  // Binds the bones as they stand now: their current pose is the bind pose.
  void SetBones(const std::vector<Transform*>& boneTransforms);
  size_t boneCount() const { return bones_.size(); }
  Transform* bone(size_t i) const;

  // Writes the current pose into `out` (positions and normals in this object's local space; indices,
  // uvs and colours copied). False, with a log line, when the weights do not fit the mesh or a bone is gone.
  bool Bake(Mesh& out) const;

  // Whether LateUpdate poses the drawn mesh; a run that draws nothing (headless) turns it off.
  static inline bool poseForDrawing = true;

  // After every Update: poses the MeshRenderer's mesh on this object when a bone moved, the bind mesh
  // changed or the drawn mesh was replaced; a figure standing still keeps its last bake.
  void LateUpdate() override;

 private:
  // Each bone's bind-to-pose matrix in this object's space; false when a bone is gone.
  bool SkinMatrices(std::vector<glm::mat4x3>& skin) const;
  bool BakeWith(const std::vector<glm::mat4x3>& skin, Mesh& out) const;

  std::vector<glm::mat4x3> bakedSkin_;  // the matrices of the last bake of posed_
  std::weak_ptr<Mesh> bakedFrom_;       // weak: a new bind mesh may come back at a freed one's address
  uint64_t bakedVersion_ = 0;
  std::vector<Handle<GameObject>> bones_;
  std::vector<Mat4> bindposes_;
  std::shared_ptr<Mesh> posed_;
  mutable bool warned_ = false;
};

}  // namespace ls
