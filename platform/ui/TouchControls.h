// The on-screen controls for touch play, and the panel component that shows them only while the
// player is using touch.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class GameObject;
class Transform;

class TouchControls : public Component {
 public:
  // Every frame: the panel's buttons show exactly while touch is in use.
  void Update() override;

  // The standard set for play: "Fire", "Zoom", "Reload" on the right, "Pause" and "Back" at the top,
  // "Submit" under them, as TouchButtons. Returns the panel.
  static GameObject* Create(Transform* canvas);
};

}  // namespace ls
