// A category header of the customization panel (muzzles, sights, skins).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ls {

class mu_CustomizationHeaderButton : public Component {
 public:
  Handle<Text> txtName;
  Handle<Image> imgGun;
  Handle<Image> imgBorder;  // marks the open category
};

}  // namespace ls
