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

// What a figure wears; the game picks it (per city, and a coat of its own for a marked target).
struct FigureDress {
  enum class Headgear { Cap, Helmet };
  Vec4 jacket{0.35f, 0.38f, 0.3f, 1};
  Vec4 trousers{0.2f, 0.21f, 0.2f, 1};
  Vec4 vest{0.22f, 0.24f, 0.2f, 1};
  Vec4 boots{0.12f, 0.1f, 0.08f, 1};
  Vec4 skin{0.85f, 0.68f, 0.55f, 1};
  Vec4 hat{0.25f, 0.27f, 0.22f, 1};
  Headgear headgear = Headgear::Cap;
  // A long coat over the jacket down to the knees, in `coatColor`; the vest is left off under it.
  bool coat = false;
  Vec4 coatColor{0.55f, 0.1f, 0.08f, 1};
  Vec4 rifleMetal{0.12f, 0.12f, 0.13f, 1};
  Vec4 rifleStock{0.36f, 0.24f, 0.14f, 1};
};

class EnemyFigure {
 public:
  // One piece of the figure's mesh: a box of `size` centred at `center` (bind pose, root space) on
  // the bone at `bone` in BonePaths(), in `color`.
  struct Part {
    std::string name;
    int bone;
    Vec3 center;
    Vec3 size;
    Vec4 color;
  };
  // The pieces a figure in `dress` is made of, in drawing order.
  static std::vector<Part> Parts(const FigureDress& dress);
  // Bone paths under the figure's root, in binding order.
  static const std::vector<std::string>& BonePaths();
  // Builds the bones under `root` and a "Model" child with the skinned mesh; `detail` 0 is boxes
  // (the game's low-poly look), higher values round the limbs with that many segments.
  static SkinnedMeshRenderer* Build(GameObject* root, int detail = 0, const FigureDress& dress = {});
  // The figure's clips, keyed on the bone paths.
  static std::vector<std::shared_ptr<AnimationClip>> Clips();
  // The side of the figure a hit from `from` lands on, for the figure at `position` facing `forward`:
  // "front", "back", "left" or "right".
  static const char* SideOf(Vec3 position, Vec3 forward, Vec3 from);
};

}  // namespace ls
