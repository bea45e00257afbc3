// A weapon category button of the loadout screen.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ls {

class mu_WeaponCatButton : public Component {
 public:
  Handle<Text> txtweaponCatName;
  Handle<Image> imgGun;

  // The caption is the template's own; nothing changes here.
  void UpdateData(const std::string& weaponCatName) {}
};

}  // namespace ls
