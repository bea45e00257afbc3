// On each weapon model of a mission: wears the skin equipped on the weapon store.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Mesh.h"

namespace ls {

class WeaponTextureHandler : public Component {
 public:
  std::vector<Handle<MeshRenderer>> meshes;

  // Each time the model becomes active: the equipped weapon and skin from the store's data, stored
  // again, and that skin on every renderer.
  void OnEnable() override;
};

}  // namespace ls
