// One customization category of a weapon model (its muzzles, sights or skins) and its camera pose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "customization/WeaponCustomizationDetail.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "state/Enums.h"

namespace ls {

struct Customizations {
  std::string name;
  int32_t Id = 0;
  std::string customizationSprite;
  CustomizableType customizableType = CustomizableType::Muzzle;
  Handle<GameObject> camTargetPos;  // the camera's pose while this category is open
  std::vector<WeaponCustomizationDetail> weaponCustomizationDetail;
};

}  // namespace ls
