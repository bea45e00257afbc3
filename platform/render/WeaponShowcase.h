// A small 3D view of a rifle turning, drawn by its own camera over the world camera with the depth
// cleared (the way the weapon camera works in play).
#pragma once

#include <memory>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
struct Mesh;

class WeaponShowcase {
 public:
  static constexpr int kLayer = 9;  // drawn only by the showcase camera
  // The view fills `viewport` (x, y, width, height as fractions of the screen, from the bottom left).
  static GameObject* Create(Vec4 viewport);
  // The rifle as one mesh with per-vertex colours: stock, body, barrel, scope, magazine, bipod.
  static std::shared_ptr<Mesh> RifleMesh();
};

}  // namespace ls
