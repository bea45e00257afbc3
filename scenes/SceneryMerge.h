// Merges the static scenery of a mission place into a few meshes so it draws in a call or two.
#pragma once

namespace ls {

class GameObject;

class SceneryMerge {
 public:
  // Draws the static scenery under `world` as a few merged meshes; the pieces keep their colliders.
  static void Merge(GameObject* world);
};

}  // namespace ls
