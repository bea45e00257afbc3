// A part button of the customization panel.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ls {

class mu_CustomizationButton : public Component {
 public:
  Handle<Text> txtName;
  Handle<Image> imgLock;
  Handle<Image> imgSelected;
  Handle<Image> imgGun;
  Handle<Image> imgBorder;  // marks the part last clicked

  // As the weapon button: locked while neither owned from the start nor bought, marked when equipped.
  void UpdateData(bool unlock, bool selected, bool buy);
};

}  // namespace ls
