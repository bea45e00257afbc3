// Enabling the second trigger puts it into the physics world.
#include "play/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

namespace ls {

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider* other) {
  if (BoxCollider* t = triggerToActivate.get()) t->SetEnabled(true);
}

}  // namespace ls
