// The directional light of a scene.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

enum class LightType { Directional };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Vec3 color{1, 0.97f, 0.9f};
  float intensity = 1;
};

}  // namespace ls
