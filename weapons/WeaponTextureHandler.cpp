// Skins on mission weapon models.
#include "weapons/WeaponTextureHandler.h"

#include "state/GlobalValue.h"
#include "weapons/Unlok_Wepons.h"
#include "weapons/WeaponData.h"

namespace ls {

void WeaponTextureHandler::OnEnable() {
  Unlok_Wepons* unlock = Unlok_Wepons::Instance.get();
  // A weaponData set on the Unlok_Wepons instance goes before the shared one.
  WeaponData& data = unlock && unlock->weaponData ? *unlock->weaponData : WeaponData::Shared();
  // Must come before the loop, which reads the selected flags.
  data.EnsureSavedLoaded();
  // With several weapons or skins marked, the last one wins; with none marked, the stored ids stay
  // as they were.
  for (size_t n = 0; n < data.weaponsList.size(); ++n) {
    if (!data.weaponsList[n].selected) continue;
    GlobalValue::SetCurrentWeaponID(static_cast<int>(n));
    const auto& skins = data.weaponsList[n].texturesForWeapons;
    for (size_t k = 0; k < skins.size(); ++k)
      if (skins[k].selected) GlobalValue::SetCurrentWeaponTextureID(static_cast<int>(k));
  }
  const auto* skin = data.Skin(GlobalValue::CurrentWeaponID(), GlobalValue::CurrentWeaponTextureID());
  // Ids that match no skin fall back to the first weapon's first skin. If that is absent too, the
  // meshes keep their texture.
  if (!skin) skin = data.Skin(0, 0);
  if (!skin) return;
  for (auto& m : meshes)
    if (MeshRenderer* r = m.get()) r->material.texture = skin->texture;
}

}  // namespace ls
