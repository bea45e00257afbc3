// A coloured rectangle or picture; it takes clicks unless told otherwise.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"

namespace ls {

// Vignette: the rectangle darkens towards its edges in `color`, drawn as shaded fills (no texture, and
// nothing at all over its clear middle).
enum class ImageType { Simple, Filled, Vignette };

class Image : public Component {
 public:
  Color color{1, 1, 1, 1};
  std::string sprite;  // a texture of the texture library by name; empty draws a plain rectangle
  ImageType type = ImageType::Simple;
  float fillAmount = 1;  // 0..1 from the left, for Filled
  float cornerRadius = 0;
  bool raycastTarget = true;  // takes clicks, so it covers what is below it
  // Outline drawn inside the rectangle; 0 for none.
  float borderWidth = 0;
  Color borderColor{0, 0, 0, 1};
};

}  // namespace ls
