// Small interface helpers of the mission scene.
#include "scenes/MissionUi.h"

#include "platform/ui/UiFactory.h"

namespace ls {

Text* MissionUi::Line(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor,
                      Vec2 pos, Vec2 size, float font, Color color, TextAnchor align) {
  Text* t = UiFactory::Label(name, parent, text, anchor, pos, size, font, color);
  t->alignment = align;
  t->shadow = true;
  return t;
}

}  // namespace ls
