// Per-frame spin.
#include "play/Rotate.h"

#include "platform/engine/Transform.h"

namespace ls {

void Rotate::Update() { transform()->Rotate(Vec3(0, speed, 0), Space::Self); }

}  // namespace ls
