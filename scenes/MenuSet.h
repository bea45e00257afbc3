// The armoury behind the menus: a workbench the weapon rests on, walls of brick, corrugated metal and
// planks, lamps, crates and cases, and a window onto the harbour at dusk. One set for every menu screen.
#pragma once

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;

class MenuSet {
 public:
  // Where a screen puts the set: its weapon's resting spot in the scene, the scene's units per metre (the
  // arsenal's models are far larger than a metre a unit) and how far below the resting spot the bench top
  // lies, in metres.
  struct Placement {
    Vec3 rest{0};
    float scale = 1;
    float benchDrop = 0.25f;
  };

  // Builds the set as "MenuSet" with its static pieces merged and their light baked (the lamps, the sky
  // light and the scene's directional light, which must exist already), and sets the scene's ambient
  // light to the set's dusk. The harbour and sky outside are a picture in the window, so cameras clear to
  // kHorizon rather than draw a sky the walls would hide. Call once per scene build, after the light.
  static GameObject* Build(const Placement& placement);

  // The set's sky light and the key light for what moves in it (the weapon), so both match the bake.
  static constexpr Vec3 kAmbient{0.3f, 0.34f, 0.44f};
  static constexpr Vec3 kKeyColor{1.0f, 0.86f, 0.68f};
  // The glow of the dusk at the horizon: the screens clear to it, as the window's sky fades from it.
  static constexpr Vec3 kHorizon{0.98f, 0.58f, 0.32f};
  // The texture of the harbour seen through the window, painted on first use.
  static constexpr const char* kWindowView = "menuset_harbour";
  // How far the room reaches from the resting spot, in metres: a camera's far plane must reach it.
  static constexpr float kDepth = 12;
};

}  // namespace ls
