// A soft dark disc on the ground under something that moves: static scenery has its shadows baked,
// moving things carry this one with them at no cost beyond a few blended pixels.
#pragma once

namespace ls {

class GameObject;

class BlobShadow {
 public:
  // A child of `owner` at its feet (its local origin), `radius` metres across half; returns it.
  static GameObject* Attach(GameObject* owner, float radius);
};

}  // namespace ls
