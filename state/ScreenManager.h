// Which screen the player is on, for the top bar's back button.
#pragma once

#include "platform/engine/Component.h"
#include "state/Enums.h"

namespace ls {

class ScreenManager : public Component {
 public:
  Screen ActiveScreen = Screen::Splash;
  // Once, when the managers object is created: starts on the splash.
  void Awake() override { ActiveScreen = Screen::Splash; }
};

}  // namespace ls
