// The damage tips: the selected weapon's damage against what the mode recommends; go to the arsenal
// or close.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Text;

class DamageAlertPopupScript : public Component {
 public:
  Handle<Text> title;
  Handle<Text> message;

  struct Advice {
    std::string title;
    std::string message;
  };
  // What the popup says for a weapon of `damage` in a mode that recommends `recommended` (0: none).
  static Advice AdviceFor(const std::string& weapon, int damage, const std::string& mode, int recommended);

  void GoToArsenal();
  void DisposePopup();

  // First frame, the managers object up: fills the texts from the selected weapon and the active mode.
  void Start() override;
};

}  // namespace ls
