// Placement data for scattering copies of a template over terrain; kept for the scene's authors.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace ls {

class TerrainRand : public Component {
 public:
  std::string prefab;  // an object template name
  int count = 1000;
  float randomRotationX = 0;
  float randomRotationY = 0;
  float randomRotationZ = 0;
};

}  // namespace ls
