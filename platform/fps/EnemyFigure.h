// The enemy's low-poly figure, made in code: a bone tree (hips, spine, head, arms, legs), one
// skinned mesh weighted to it, and the clips idle, walk, aim, fire, and per side a hit came from
// (front, back, left, right) a flinch "hit_SIDE" and a fall that stays down "death_SIDE".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkinnedMeshRenderer.h"

namespace ls {

class AnimationClip;
class GameObject;
struct Mesh;

class EnemyFigure {
 public:
  // Bone paths under the figure's root, in binding order.
  static const std::vector<std::string>& BonePaths();
  // Builds the bones under `root` and a "Model" child with the skinned mesh; `detail` 0 is boxes
  // (the game's low-poly look), higher values round the limbs with that many segments.
  static SkinnedMeshRenderer* Build(GameObject* root, int detail = 0,
                                    Vec4 color = Vec4(0.35f, 0.38f, 0.3f, 1));
  // The figure's clips, keyed on the bone paths.
  static std::vector<std::shared_ptr<AnimationClip>> Clips();
  // The side of the figure a hit from `from` lands on, for the figure at `position` facing `forward`:
  // "front", "back", "left" or "right".
  static const char* SideOf(Vec3 position, Vec3 forward, Vec3 from);
};

}  // namespace ls
