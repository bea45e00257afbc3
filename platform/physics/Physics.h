// Game-facing physics: layers and their collision matrix, rays and sphere casts against the scene.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/MathUtil.h"
#include "platform/physics/RaycastHit.h"

namespace ls {

class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  // Every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The closest hit along the ray within maxDistance (infinity for no limit) on the layers of
  // layerMask. Triggers are hit only when queryTriggers is set. A zero or non-finite direction is
  // refused with a log line and finds nothing.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  // A sphere swept along the ray; the closest hit.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit = nullptr,
                         float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                         bool queryTriggers = false);

  // Layer collision matrix: ignored pairs make no contacts and no trigger calls.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Every pair collides again.
  static void ResetLayerCollisions();

  static std::string LayerToName(int layer);
  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);

  static Vec3 gravity();
  static void SetGravity(Vec3 g);

  // Brings the world's shapes up to date with the transforms now (queries do this once a frame).
  static void SyncTransforms();
};

}  // namespace ls
