// The small pieces Portside's props are made of: boxes wearing a surface, struts between two points,
// prisms from an outline, and panes of glowing glass gathered into one mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
struct Mesh;
class Transform;

// What a piece wears: a surface texture repeating every `tile` metres, or none.
struct PortsideSkin {
  const char* surface = nullptr;
  float tile = 1;
};

class PortsideParts {
 public:
  using Skin = PortsideSkin;
  // The skins of the harbour and the block, few on purpose: the scenery merges by surface and tile.
  static constexpr Skin kPlain{};
  static constexpr Skin kSteel{};
  static constexpr Skin kRibs{"surface_corrugated", 2.4f};
  static constexpr Skin kConcrete{"surface_paving", 6};
  static constexpr Skin kBrick{"surface_brick", 4};
  // Brick with a window in every bay, a floor (3.2 m) high and as wide.
  static constexpr Skin kFacade{"surface_facade", 3.2f};
  static constexpr Skin kWood{"surface_planks", 1.2f};
  static constexpr Skin kTarmac{"surface_asphalt", 6};

  // The empty root of a prop standing at `position`, turned `yaw` about the vertical; its pieces go under it.
  static GameObject* Root(Transform* parent, const char* name, Vec3 position, float yaw);
  // A box of `size` centred at `position` under `parent`, turned `yaw` about the vertical; with a
  // collider when `solid`.
  static GameObject* Box(Transform* parent, const std::string& name, Vec3 position, Vec3 size, Vec4 color,
                         Skin skin, float yaw = 0, bool solid = false);
  // A square beam `thickness` across from `a` to `b`, without a collider.
  static GameObject* Strut(Transform* parent, const std::string& name, Vec3 a, Vec3 b, float thickness,
                           Vec4 color, Skin skin = kPlain);
  // An upright cylinder standing on `base`.
  static GameObject* Post(Transform* parent, const std::string& name, Vec3 base, float radius, float height,
                          Vec4 color, int sides = 8, bool solid = false);
  // A wheel or a drum lying along x, centred at `position`.
  static GameObject* Drum(Transform* parent, const std::string& name, Vec3 position, float radius,
                          float width, Vec4 color, int sides = 8);
  // A flat-faced solid: the outline (x, z, convex, in either order) raised from y = 0 to `height`.
  static std::shared_ptr<Mesh> Prism(const std::vector<Vec2>& outline, float height);
  // A roof ridge along x: a triangle of `width` (z) and `rise` drawn out to `length`.
  static std::shared_ptr<Mesh> Gable(float length, float width, float rise);
  // A mesh piece wearing `skin`.
  static GameObject* Piece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                           Vec3 position, Vec4 color, Skin skin, float yaw = 0);

  // Glass panes (boxes of `pane` size at the given centres, in `parent`'s space) drawn as one mesh. Lit
  // ones glow and join the one mesh of the place's lit glass of that colour (which is returned), so
  // the night's windows and lamps are a draw call or two rather than one per window.
  static GameObject* Panes(Transform* parent, const std::string& name, const std::vector<Vec3>& centres,
                           Vec3 pane, Vec4 color, bool lit);
  // Windows on a wall: flat panes `size` across (width, height) at the given centres, all facing
  // `facing` (an axis, such as -z for a front), as one mesh. A pane seen only from outside needs no
  // sides or back: a sixth of a box's triangles.
  static GameObject* Glazing(Transform* parent, const std::string& name, const std::vector<Vec3>& centres,
                             Vec2 size, Vec3 facing, Vec4 color, bool lit);
};

}  // namespace ls
