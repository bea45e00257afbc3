// A weapon button of the loadout and weapon store lists: picture, lock, equipped mark and border.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ls {

class mu_WeaponListButton : public Component {
 public:
  Handle<Text> txtWeaponName;
  Handle<Image> imgGun;
  Handle<Image> imgLock;
  Handle<Image> imgSelected;
  Handle<Image> imgBorder;

  // The lock shows while the weapon is neither owned from the start nor bought; the mark while it is
  // equipped. The name label is the template's.
  void UpdateData(const std::string& weaponName, bool unlock, bool selected, bool buy);
};

}  // namespace ls
