// Scenery pieces for the mission places: static boxes, cylinders, crates, trees and buildings, most
// with colliders, built under a parent transform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
struct Mesh;
class Transform;

class SceneryBlocks {
 public:
  // The surface texture and its tile (metres) a piece wears; none draws the plain colour.
  struct Surface {
    const char* texture = nullptr;
    float tile = 1;
  };
  // A child of `parent` drawing `mesh` in `color` (and `surface`, if any), turned `yaw` degrees about
  // the vertical.
  static GameObject* MeshPiece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                               Vec3 position, Vec4 color, float yaw, Surface surface);
  static GameObject* MeshPiece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                               Vec3 position, Vec4 color, float yaw = 0);
  // Gives `piece` a box collider of `size` centred at `center` in its own space.
  static void Solid(GameObject* piece, Vec3 size, Vec3 center);
  static GameObject* Block(Transform* parent, const std::string& name, Vec3 position, Vec3 size, Vec4 color,
                           float yaw = 0, bool solid = true);
  static GameObject* Column(Transform* parent, const std::string& name, Vec3 position, float radius,
                            float height, Vec4 color, bool solid = true);
  // The open ground, wearing `surface` (a texture repeating every `tile` metres).
  static GameObject* Ground(Transform* parent, float size, Vec4 color, const char* surface, float tile);
  static void Crate(Transform* parent, Vec3 position, float size = 1.2f, float yaw = 0);
  static void Tree(Transform* parent, Vec3 position, float height, Vec4 leaves);
  static void Building(Transform* parent, Vec3 position, Vec3 size, Vec4 color, float yaw = 0,
                       const char* surface = "surface_brick");
  // The surface a block of this name wears; none for names not listed.
  static Surface SurfaceOf(const std::string& name);
  // A street lamp `height` tall; when `lit`, its head glows and its light is baked into what is near.
  static void LampPost(Transform* parent, Vec3 position, float height, bool lit);
  // Lit windows on the -z face of a building of `size` standing at `position` (as Building places it):
  // a glowing pane in some of its window slots, picked by `seed`.
  static void LitWindows(Transform* parent, Vec3 position, Vec3 size, uint32_t seed);
  // Open water of `size` (x by z) whose surface lies at `center`: it moves with waves (in game time),
  // is drawn apart from the merged scenery, and takes rounds as a splash without being solid (it is on
  // the water layer, which meets no body).
  static GameObject* Water(Transform* parent, const std::string& name, Vec3 center, Vec2 size,
                           Vec3 deepColor = Vec3(0.05f, 0.16f, 0.22f));
};

}  // namespace ls
