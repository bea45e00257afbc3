// The shared pieces of every mission scene: the player rig, the in-play controls, the briefing, the
// rating panel, the scope overlay, the cameras, the popups and the bullet, and small scenery blocks.
// A mission scene builder gives its look, its scenery and its plan; the kit builds the rest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"
#include "play/MissionSceneLayout.h"

namespace ls {

class GameObject;
class Transform;

struct MissionLook {
  Vec3 skyTop{0.3f, 0.5f, 0.8f};
  Vec3 skyHorizon{0.7f, 0.8f, 0.9f};
  Vec3 ambient{0.4f, 0.42f, 0.45f};
  Vec3 fogColor{0.7f, 0.78f, 0.85f};
  float fogStart = 80;
  float fogEnd = 400;
  Vec3 sunEuler{50, -30, 0};
  Vec3 sunColor{1, 0.96f, 0.88f};
  float sunIntensity = 1;
};

// Where the set-ups of a group draw their enemies from, and how the group grows.
struct GroupLayout {
  std::vector<Vec3> starts;       // player start points, one per mission in turn
  std::vector<float> startYaws;   // facing at each start
  std::vector<EnemySpot> spots;   // enemy places, taken in turn from an offset that moves per mission
  std::vector<int> targets;       // kills that win each mission, by Id
  Vec3 flyOverOffset{0, 6, -12};  // the fly-over ends this far from the target enemy, looking at it
};

class MissionSceneKit {
 public:
  // The popups, the bullet and the pictures; once per process.
  static void RegisterTemplates();
  // Set-ups for every mission of a group: enemies grow in number, alertness and movement.
  static std::vector<MissionSetupLayout> GrowSetups(const GroupLayout& layout);
  // Registers the scene: the plan goes to the catalogue, the builder to the engine.
  static void RegisterScene(const MissionSceneLayout& plan, const MissionLook& look,
                            std::function<void(Transform* world)> scenery);
  static void Build(const MissionSceneLayout& plan, const MissionLook& look,
                    const std::function<void(Transform* world)>& scenery);

  // Draws the static scenery under `world` as a few merged meshes.
  static void MergeScenery(GameObject* world);
  // Scenery pieces: static boxes and cylinders with colliders, built under `parent`.
  static GameObject* Block(Transform* parent, const std::string& name, Vec3 position, Vec3 size, Vec4 color,
                           float yaw = 0, bool solid = true);
  static GameObject* Column(Transform* parent, const std::string& name, Vec3 position, float radius,
                            float height, Vec4 color, bool solid = true);
  static GameObject* Ground(Transform* parent, float size, Vec4 color);
  static void Crate(Transform* parent, Vec3 position, float size = 1.2f, float yaw = 0);
  static void Tree(Transform* parent, Vec3 position, float height, Vec4 leaves);
  static void Building(Transform* parent, Vec3 position, Vec3 size, Vec4 color, float yaw = 0);
};

}  // namespace ls
