// The "MainMenu" scene.
#pragma once

namespace ls {

class MainMenuScene {
 public:
  static void Register();
};

}  // namespace ls
