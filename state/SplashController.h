// The splash: three seconds of game time, then the main menu.
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class SplashController : public Component {
 public:
  double waitSeconds = 3;
  // First frame: starts the wait.
  void Start() override;

 private:
  Coroutine WaitThenMenu();
};

}  // namespace ls
