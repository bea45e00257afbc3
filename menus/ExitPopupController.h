// The exit popup: quit after a confirmation.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class ExitPopupController : public Component {
 public:
  void YesExit();
  void DisposePopup();
};

}  // namespace ls
