// A text label; the front end draws it with the game's fonts.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"

namespace ls {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Component {
 public:
  std::string text;
  float fontSize = 24;  // canvas pixels
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;
  // Drawn smaller, down to half its size, when its wrapped lines would run out of its box (a long
  // description in a fixed panel); otherwise they run on past it.
  bool shrinkToFit = false;
  // Labels let clicks through to what lies below (a button's own label must not cover it).
  bool raycastTarget = false;
  // Drawn dark one pixel down-right, for labels over busy pictures.
  bool shadow = false;
};

}  // namespace ls
