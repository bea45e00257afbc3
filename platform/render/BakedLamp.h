// A lamp whose light is baked into the static scenery around it when the scene is built; it costs
// nothing per frame and does not light what moves.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class BakedLamp : public Component {
 public:
  Vec3 color{1, 0.8f, 0.55f};  // colour times brightness
  float range = 14;            // metres; nothing beyond is lit
};

}  // namespace ls
