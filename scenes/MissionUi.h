// Small interface helpers the mission scene's screens share: shadowed text lines and bound buttons.
#pragma once

#include <string>

#include "platform/engine/MathUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"

namespace ls {

class Transform;

class MissionUi {
 public:
  // A label with a shadow, so it reads over the moving 3D view.
  static Text* Line(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                    Vec2 pos, Vec2 size, float font, Color color = UiStyle::kText,
                    TextAnchor align = TextAnchor::MiddleCenter);
  // Subscribes `call` to the button's clicks for as long as the button lives.
  template <class F>
  static Button* Bind(Button* b, F call) {
    b->onClick.Subscribe(b, call);
    return b;
  }
};

}  // namespace ls
