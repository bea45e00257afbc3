// An on-screen button that holds a virtual button ("Fire", "Zoom", ...) while a finger or the mouse
// presses it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

class TouchButton : public Component {
 public:
  std::string button;  // the virtual button it holds
  bool held() const { return presses_ > 0; }
  // Each finger on it counts; the virtual button is up once the last one lifts.
  void Press();
  void Release();

  // When disabled or destroyed: lets go of the virtual button.
  void OnDisable() override;

  // The standard set for play: "Fire", "Zoom", "Reload" on the right, "Pause" and "Back" at the top,
  // "Submit" under them. Returns the panel, which shows only while touch is in use.
  static GameObject* CreateControls(Transform* canvas);

 private:
  int presses_ = 0;
};

// Keeps the touch controls panel visible only while the player is using touch.
class TouchControlsVisibility : public Component {
 public:
  void Update() override;
};

}  // namespace ls
