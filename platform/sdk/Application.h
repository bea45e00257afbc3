// Application services: the package identifier and quitting.
#pragma once

#include <functional>
#include <string>

namespace ls {

class Application {
 public:
  static constexpr const char* identifier = "com.longshot.sniper";
  // Asks the app to end after this frame; the runner installs what that means.
  static void Quit();
  static void SetQuitHandler(std::function<void()> handler);
  static bool quitRequested();
  static void Reset();
};

}  // namespace ls
