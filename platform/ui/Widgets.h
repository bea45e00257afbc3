// Interface widgets as components: canvas, text, image, button. The front end draws them.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/MathUtil.h"

namespace ls {

using Color = Vec4;

// The root of an interface tree; higher sortingOrder draws on top.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};
};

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
  float fontSize = 24;
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;
};

enum class ImageType { Simple, Filled };

class Image : public Component {
 public:
  Color color{1, 1, 1, 1};
  std::string sprite;  // a registered picture; empty draws a plain rectangle
  ImageType type = ImageType::Simple;
  float fillAmount = 1;  // 0..1 from the left, for Filled
  float cornerRadius = 0;
  bool raycastTarget = true;  // takes clicks, so it covers what is below it
};

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;
  Color normalColor{1, 1, 1, 1};
  Color hoverColor{0.92f, 0.92f, 0.92f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};

  // Presses the button as a player would: nothing happens (false) when it is inactive, disabled or
  // not interactable.
  bool Click();
  bool CanClick() const;
};

}  // namespace ls
