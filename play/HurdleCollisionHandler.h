// Drives a scene's moving obstacles by the name of its own object: "cubeMove" is a platform that
// carries the player, "cubeup" a lift; as a trigger it sets its obstacles moving when the player
// enters, unless its name holds "speedUp" or "speedDown".
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;

class HurdleCollisionHandler : public Component {
 public:
  Handle<GameObject> boundary;           // switched on while the player rides a moving platform
  std::vector<Handle<GameObject>> objs;  // the animated obstacles, each with a disabled animation controller
  Handle<GameObject> temp;               // the player during a ride
  float tempMass = 0;

  // After the step in which a collision began.
  void OnCollisionEnter(const Collision& collision) override;
  // After the step in which a collider entered this trigger.
  void OnTriggerEnter(Collider* other) override;

 private:
  void EnableControllers();
  float RideTime() const;
  Coroutine Ride();
};

}  // namespace ls
