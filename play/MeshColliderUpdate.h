// Gives an animated (skinned) model a collision shape matching its current pose, on request.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class MeshCollider;
class SkinnedMeshRenderer;

class MeshColliderUpdate : public Component {
 public:
  Handle<SkinnedMeshRenderer> meshRenderer;
  Handle<MeshCollider> collider;

  // For the scene's animations and controls: bakes the pose into a new mesh and hands it to the
  // collider, clearing it first so the shape is rebuilt.
  void UpdateCollider();

  // Takes the skinned mesh and the mesh collider of its object.
  void Awake() override;
};

}  // namespace ls
