// Fades a whole branch of the interface and can take it out of clicks (popups opening and closing).
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace ls
