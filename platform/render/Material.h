// How a mesh looks: colour, main texture, lit or not.
#pragma once

#include <string>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Material {
  Vec4 color{1, 1, 1, 1};
  std::string texture;  // a registered texture name; empty for none
  Vec2 textureScale{1, 1};
  bool unlit = false;
  bool transparent = false;
  // Both sides drawn, for open shapes seen from either side (a flag, a sheet); closed meshes need only
  // their outside, which halves what the front end rasterizes.
  bool doubleSided = false;
  Vec3 emission{0, 0, 0};
};

}  // namespace ls
