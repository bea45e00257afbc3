// Small builders for interface trees in code: a canvas, panels, labels and buttons.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ls {

class UiFactory {
 public:
  static GameObject* Canvas(const std::string& name, int sortingOrder = 0);
  // A widget object with a RectTransform anchored at `anchor` of its parent.
  static GameObject* Node(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size);
  static GameObject* Panel(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           Color color);
  // A full-size panel over its parent.
  static GameObject* Fill(const std::string& name, Transform* parent, Color color);
  static Text* Label(const std::string& name, Transform* parent, const std::string& text, Vec2 anchor,
                     Vec2 position, Vec2 size, float fontSize = 24, Color color = {1, 1, 1, 1});
  // A button with an Image background and a child "Text" label.
  static Button* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor,
                            Vec2 position, Vec2 size, Color color = {0.16f, 0.2f, 0.26f, 0.95f});
};

}  // namespace ls
