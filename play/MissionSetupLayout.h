// How one mission of a mission scene is laid out: the player's start, the enemies, the target, the
// fly-over, and the kill count that wins it. Scene builders build from it; the content check reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

// Where an enemy stands and how it behaves.
struct EnemySpot {
  Vec3 position{0};
  float yaw = 0;
  std::vector<Vec3> patrol{};  // two or more points make it walk a route
  std::vector<Vec3> cover{};   // places it runs to once alerted
  // Carried by a moving platform: 0 none, 1 a lift going up and down, 2 a turning platform.
  int ride = 0;
  float alertness = 0;    // 0 relaxed .. 1 sharp: sight, reaction and aim
  float damageShare = 1;  // share of the full damage per hit: a crowd of enemies splits it
};

struct MissionSetupLayout {
  std::string name;
  std::optional<Vec3> start;  // the player's start point
  float startYaw = 0;
  int totalTarget = 1;
  bool showLerpCam = false;
  std::optional<Vec3> lerpCamTarget;  // where the fly-over ends
  Vec3 lerpCamEuler{0};
  std::vector<EnemySpot> enemies;
  int targetEnemy = 0;  // the enemy tagged "Target", shown in the briefing
};

}  // namespace ls
