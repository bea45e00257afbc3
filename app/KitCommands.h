// The automation's commands for first-person play: loading a scene, aiming, moving, and checks on
// enemies and hit points.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

// load SCENE, aim PATH, aim enemy, aim head, move FORWARD RIGHT SECONDS, expect enemies N,
// expect alive PATH, expect dead PATH, expect hp PATH VALUE.
void RegisterKitCommands();

class FpsEnemy;
// Whether the ray from `eye` to `point` meets `enemy` before anything else; the player and the weapon
// in hand are seen through. The aiming and the shooting commands both pick their enemies by it.
bool EnemyInSight(Vec3 eye, Vec3 point, FpsEnemy* enemy);

}  // namespace ls
