// How an enemy's alertness turns into its sight, reaction, aim and firepower. The numbers are content
// (the "Enemy" part of resources/mission-setups.json); the mission scene applies them to each enemy.
#pragma once

#include "platform/fps/FpsEnemy.h"

namespace ls {

// A value that grows (or falls) in a straight line with alertness 0..1.
struct AlertnessLine {
  float relaxed = 0;       // at alertness 0
  float perAlertness = 0;  // added per unit of alertness
  float At(float alertness) const { return relaxed + perAlertness * alertness; }
};

struct EnemyTuning {
  AlertnessLine accuracy;
  AlertnessLine damage;  // per hit, before the crowd's share
  AlertnessLine reactionTime;
  AlertnessLine fireInterval;
  AlertnessLine viewRange;
  AlertnessLine viewAngle;
  AlertnessLine hearingRadius;

  // Sets the numbers of `difficulty` for an enemy of that alertness that deals `damageShare` (0..1) of
  // the full damage per hit; the rest of `difficulty` is left as it is.
  void Apply(float alertness, float damageShare, EnemyDifficulty& difficulty) const;
};

}  // namespace ls
