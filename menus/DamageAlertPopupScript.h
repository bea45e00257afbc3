// The damage alert: the weapon is too weak for the mission; go to the arsenal or close.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class DamageAlertPopupScript : public Component {
 public:
  void GoToArsenal();
  void DisposePopup();
};

}  // namespace ls
