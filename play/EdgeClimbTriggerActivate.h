// Arms a second trigger when anything enters the first.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class BoxCollider;
class Collider;

class EdgeClimbTriggerActivate : public Component {
 public:
  Handle<BoxCollider> triggerToActivate;

  // After the step in which any collider entered this object's trigger.
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace ls
