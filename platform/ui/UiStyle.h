// The game's one look: colours, type sizes, the backdrop, titles and buttons. Every screen builds
// with these so the menus read as one game.
#pragma once

#include <string>

#include "platform/engine/MathUtil.h"
#include "platform/ui/Canvas.h"

namespace ls {

class Button;
class GameObject;
class Text;
class Transform;

struct UiStyle {
  // Colours.
  static constexpr Color kSkyTop{0.05f, 0.07f, 0.11f, 1};
  static constexpr Color kSkyHorizon{0.2f, 0.24f, 0.3f, 1};
  static constexpr Color kPanel{0.1f, 0.12f, 0.16f, 0.92f};
  static constexpr Color kButton{0.16f, 0.19f, 0.25f, 0.96f};
  static constexpr Color kAccent{0.96f, 0.63f, 0.17f, 1};
  static constexpr Color kText{0.94f, 0.95f, 0.97f, 1};
  static constexpr Color kMuted{0.64f, 0.68f, 0.75f, 1};
  static constexpr Color kDanger{0.86f, 0.26f, 0.22f, 1};
  // Type sizes on the 1280x720 canvas.
  static constexpr float kTitleSize = 84;
  static constexpr float kHeadingSize = 44;
  static constexpr float kBodySize = 26;
  static constexpr float kSmallSize = 18;
  static constexpr float kButtonRadius = 12;

  // The scene behind the interface: a dark sky gradient with no fog, so 3D views show through.
  static void ApplySceneLook();
  // A soft darkening at the screen's edges that takes no clicks and keeps 3D views visible; `strength`
  // below 1 darkens less, for a lit set behind the interface.
  static GameObject* Backdrop(Transform* canvas, float strength = 1);
  static Text* Title(Transform* parent, const std::string& text, Vec2 anchor, Vec2 position);
  static Text* Label(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                     Vec2 position, Vec2 size, float fontSize = kBodySize, Color color = kText);
  // A rounded button with an accent edge and a bold label in a child named "Text".
  static Button* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor,
                            Vec2 position, Vec2 size = {300, 72});
  // Gives an existing button the look (colours, rounding, tints, its label's type).
  static void StyleButton(Button* button);
};

}  // namespace ls
