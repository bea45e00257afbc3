// Marks a collider as a part of a target that takes damage: a body or head zone of an enemy, or a
// plain target that only reports hits.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"

namespace ls {

class FpsEnemy;

enum class HitZoneKind { Body, Head };

class HitZone : public Component {
 public:
  HitZoneKind kind = HitZoneKind::Body;
  Handle<FpsEnemy> enemy;  // null for targets that are not enemies
  // Every hit: the damage dealt (before any head multiplier) and the world point.
  Event<float, Vec3> hit;
};

}  // namespace ls
