// Turning display models.
#include "platform/render/Turntable.h"

#include "platform/engine/Runtime.h"

namespace ls {

void Turntable::Update() {
  transform()->Rotate({0, degreesPerSecond * Time::unscaledDeltaTime(), 0}, Space::World);
}

}  // namespace ls
