// Skins on the weapon store's display model.
#include "weapons/InAppWeaponTextureHandler.h"

#include "platform/engine/Log.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponHandler.h"

namespace ls {

// Looks a skin up by weapon and texture index and writes its texture to each renderer that still
// exists; a failed lookup logs a warning and leaves the model alone.
void InAppWeaponTextureHandler::Awake() { Instance = this; }

void InAppWeaponTextureHandler::ChangeTexture(int indexWeapon, int indexTexture_) {
  WeaponHandler* handler = WeaponHandler::Instance.get();
  // The store handler's own data comes first, and the shared asset stands in without it.
  const WeaponData& data = handler && handler->weaponData ? *handler->weaponData : WeaponData::Shared();
  const WeaponData::TexturesForWeapon* skin = data.Skin(indexWeapon, indexTexture_);
  if (!skin) {
    Log::Warning("no skin " + std::to_string(indexTexture_) + " on weapon " + std::to_string(indexWeapon));
    return;
  }
  for (auto& r : meshRenderers)
    if (MeshRenderer* renderer = r.get()) renderer->material.texture = skin->texture;
}

}  // namespace ls
