// A view into the scene: field of view, draw order, layers drawn, what it clears.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  // When above zero, a window narrower than this aspect widens the vertical view so that the width
  // seen stays what it is at this aspect (menus framed for 16:9 keep their model inside a 4:3 window).
  float keepWidthAspect = 0;
  float nearClipPlane = 0.1f;
  float farClipPlane = 2000;
  float depth = 0;                     // cameras draw in increasing depth
  uint32_t cullingMask = 0xffffffffu;  // layers drawn
  CameraClear clearFlags = CameraClear::Skybox;
  Vec4 backgroundColor{0.45f, 0.6f, 0.8f, 1};
  Vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the screen

  // The enabled, active camera tagged "MainCamera", else the first enabled active camera.
  static Camera* main();
  // Enabled cameras on active objects, by increasing depth (creation order among equals).
  static std::vector<Camera*> AllInDrawOrder();
  // Whether this camera draws objects of `layer` (0..31).
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  Mat4 ViewMatrix() const;
  // The vertical field of view drawn at `aspect`, in radians (fieldOfView, widened by keepWidthAspect).
  float VerticalFovRadians(float aspect) const;
  Mat4 ProjectionMatrix(float aspect) const;
  // The world ray through a viewport point (0..1, 0..1 from the bottom left), as origin and direction.
  void ViewportPointToRay(Vec2 viewportPoint, float aspect, Vec3& origin, Vec3& direction) const;
};

}  // namespace ls
