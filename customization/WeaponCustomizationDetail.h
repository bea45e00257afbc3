// One buyable part of a weapon's customization: a muzzle, a sight or a skin.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "state/Enums.h"

namespace ls {

struct WeaponCustomizationDetail {
  std::string name;
  int32_t Id = 0;
  Handle<GameObject> customizeObject;  // on the model, for muzzles and sights
  std::string btnTexture;              // the button's picture; for skins also the texture put on the model
  std::string detail;
  bool unlock = false;  // bought, as the store says
  bool buy = false;     // owned from the start, or bought on this model
  bool selected = false;
  int32_t price = 0;
  BuyOptions buyOptions = BuyOptions::WithCoins;

  // The texture a skin's button shows: a rifle wearing the skin `btnTexture` names, drawn under this name.
  static std::string SkinButtonPicture(const std::string& skin) { return "thumb_" + skin; }
};

}  // namespace ls
