// Draws a mesh on its object with a material.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace ls {

struct Mesh;

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  Material material;
  bool castShadows = true;
};

}  // namespace ls
