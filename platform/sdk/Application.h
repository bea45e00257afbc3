// Application services as the game's rules name them: the package identifier and quitting. The
// desktop side lives in AppServices.
#pragma once

namespace ls {

class Application {
 public:
  static constexpr const char* identifier = "com.longshot.sniper";
  static void Quit();
  static bool quitRequested();
};

}  // namespace ls
