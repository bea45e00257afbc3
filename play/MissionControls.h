// Desktop and on-screen controls of a mission: "Pause"/"Back" opens the pause popup in play and closes
// it again, "AutoFire" flips auto fire, "Submit" presses the briefing's start button or the first button
// of an open popup, the on-screen fire, zoom and reload buttons (shown only while touch is in use)
// press the virtual buttons, and the mouse steers the view only in play.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Button;
class GameObject;
class PopupGameplay;

class MissionControls : public Component {
 public:
  Handle<Button> startButton;      // the briefing's start button
  Handle<GameObject> rateUsPanel;  // its first button answers "Submit"
  Handle<Button> rateFirstButton;

  // An on-screen button presses the virtual button for one frame.
  void PressVirtual(const std::string& name);
  // The first button of the topmost open popup, if any.
  static Button* OpenPopupButton();
  // The pause popup when it is the topmost open popup.
  static PopupGameplay* OpenPause();
  // One line per control with the keys bound to it ("Fire: Mouse Left, Space / Pad RT"), for the pause
  // popup and the first briefing.
  static std::string KeyLegend();
  // The on-screen buttons and slider, shown only while touch is in use.
  std::vector<Handle<GameObject>> touchOnly;

  // Every frame: the keys above, the releases of on-screen presses, and the pointer lock.
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<std::string> releases_;
};

}  // namespace ls
