// Merges the static scenery of a mission place into a few meshes so it draws in a call or two.
#pragma once

namespace ls {

class GameObject;

class SceneryMerge {
 public:
  // Draws the static scenery under `world` as a few merged meshes; the pieces keep their colliders.
  // The scene's sun, sky light and lamps (`BakedLamp`) are baked into the merged meshes' colours with
  // the shadows and occlusion of the pieces, so they draw unlit.
  // The baker stays on `world` as its `BakedLight`, for what moves to take the light of where it stands.
  static void Merge(GameObject* world);
  // Edge of the cells the scenery's faces are split into, so baked light can change across a face.
  static constexpr float kBakeCell = 5.0f;
};

}  // namespace ls
