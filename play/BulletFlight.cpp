// Straight flight.
#include "play/BulletFlight.h"

#include "platform/engine/Runtime.h"

namespace ls {

// Steps the object along its own forward direction; at speed 300, a 0.02 s frame moves it 6
// metres.
void BulletFlight::Update() {
  Transform* t = transform();
  t->SetPosition(t->position() + t->forward() * (speed * Time::deltaTime()));
}

}  // namespace ls
