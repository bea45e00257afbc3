// Application services as the game's rules name them: quitting. The desktop side lives in
// AppServices; the package identifier is a setting (services/ServiceSettings).
#pragma once

namespace ls {

class Application {
 public:
  static void Quit();
  static bool quitRequested();
};

}  // namespace ls
