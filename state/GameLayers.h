// The game's physics layers: the player with its view, the weapons in hand, the enemies, open water.
#pragma once

namespace ls {

class GameLayers {
 public:
  static constexpr int Player = 8;
  static constexpr int Weapon = 9;
  static constexpr int Enemy = 13;
  // Open water: rays find it (a round splashes), but it meets no body, so nothing stands or lands on it.
  static constexpr int Water = 4;

  // Tells the first-person kit and the physics layer table these layers and the blood setting; the
  // game calls it once at start, before any scene is built.
  static void TellKit();
};

}  // namespace ls
