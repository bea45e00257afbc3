// An on-screen button that holds a virtual button ("Fire", "Zoom", ...) while a finger or the mouse
// presses it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class TouchButton : public Component {
 public:
  std::string button;  // the virtual button it holds
  bool held() const { return presses_ > 0; }
  // Each finger on it counts; the virtual button is up once the last one lifts.
  void Press();
  void Release();

  // When disabled or destroyed: lets go of the virtual button.
  void OnDisable() override;

 private:
  int presses_ = 0;
};

}  // namespace ls
