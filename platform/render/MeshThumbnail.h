// Pictures of meshes drawn on the CPU into texture images: the loadout's thumbnails of parts and weapons,
// and views painted once instead of drawn every frame. Plain data, so headless runs and tests have them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/MathUtil.h"
#include "platform/render/TextureLibrary.h"

namespace ls {

struct Mesh;

class MeshThumbnail {
 public:
  // A mesh placed by `model`, its vertex colours (white when it has none) times `color`, optionally
  // wearing `texture` at its uvs times `textureScale`.
  struct Item {
    std::shared_ptr<const Mesh> mesh;
    Mat4 model{1};
    Vec4 color{1};
    const TextureImage* texture = nullptr;
    Vec2 textureScale{1};
  };
  // Where a point lands: x and y in pixels from the picture's top left, z its depth (larger is farther).
  // A triangle with a corner at z <= 0 is behind the eye and left out.
  using Projection = std::function<Vec3(Vec3)>;
  struct Shading {
    bool lit = true;  // false: the colours are drawn as they are (light already baked into them)
    Vec3 lightDirection{0.4f, -0.7f, 0.6f};  // the way the light travels
    Vec3 lightColor{1.0f, 0.92f, 0.8f};
    Vec3 ambient{0.38f, 0.42f, 0.5f};
  };

  // Draws `items` over `image` (whose pixels are the background) with a depth test, flat-shaded per face.
  static void Draw(TextureImage& image, const std::vector<Item>& items, const Projection& project,
                   const Shading& shading);

  // A picture of `width` x `height` pixels of `items` seen along `viewDirection` (orthographic), framed to
  // fill it with a small margin and their proportions kept, on a clear background, with its edges smoothed
  // (drawn at twice the size).
  static TextureImage Picture(const std::vector<Item>& items, int width, int height, Vec3 viewDirection,
                              const Shading& shading);
};

}  // namespace ls
