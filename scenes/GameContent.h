// Registers every scene and template of the game, once per process.
#pragma once

namespace ls {

class GameContent {
 public:
  static void Register();
  // The scene the game starts in.
  static constexpr const char* FirstScene = "Splash";
};

}  // namespace ls
