// On every display model of the weapon store: puts a skin of the store's data on the model.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Mesh.h"

namespace ls {

class InAppWeaponTextureHandler : public Component {
 public:
  // The handler of the model created last.
  static inline Handle<InAppWeaponTextureHandler> Instance;

  std::vector<Handle<MeshRenderer>> meshRenderers;

  // Skin `indexTexture_` of weapon `indexWeapon` of the store's data on every renderer; a skin
  // outside the data changes nothing.
  void ChangeTexture(int indexWeapon, int indexTexture_);

  // When the model is created: it becomes the handler others reach.
  void Awake() override;
};

}  // namespace ls
