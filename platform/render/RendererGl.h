// Draws the scene data with OpenGL 3.3 core: every camera in depth order, lit meshes with fog, the
// sky gradient and the screen overlays. Front end only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;
class Camera;
class ScreenOverlay;

class RendererGl {
 public:
  RendererGl();
  ~RendererGl();
  RendererGl(const RendererGl&) = delete;
  RendererGl& operator=(const RendererGl&) = delete;

  // Needs a current GL 3.3 context. False (with `error`) when the shaders do not build.
  bool Init(std::string* error);
  // Draws one frame into the default framebuffer of `width` x `height` pixels.
  void Render(int width, int height);
  // The 3D view is drawn at this share of the window's pixels on each axis (0.5 to 1) and scaled up to
  // the window, for slow machines; the interface is drawn over it at full size.
  void SetRenderScale(float scale);
  // The GL texture for a texture library name (0 for an unknown name), uploaded on first use.
  unsigned TextureId(const std::string& name);
  // The pixels of the back buffer, rows from the top, RGBA.
  bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const;

  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
    int coarser = 0;  // meshes drawn in a coarser form
    int cameras = 0;
  };
  const Stats& lastFrame() const { return stats_; }

 private:
  struct GpuMesh;
  struct Frustum;
  GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
  // Depth-only cameras draw in their own slice of the depth range, in front of the earlier ones.
  void DrawCamera(Camera* cam, int width, int height);
  // The sky behind everything `viewProj` sees: its gradient, the glow and disc of the sun toward
  // `towardSun` (zero for none), clouds and stars as RenderSettings asks.
  void DrawSky(const Mat4& viewProj, Vec3 towardSun, Vec3 sunColor);
  // Draws the scene's open water seen by `cam`; true when it drew any (and left its own program bound).
  bool DrawWater(Camera* cam, const Mat4& viewProj, const Frustum& frustum, Vec3 camPos, Vec3 lightDir,
                 Vec3 lightColor);
  // Draws the enabled `overlays` (found this frame) over everything, in their order.
  void DrawOverlays(std::vector<ScreenOverlay*> overlays, int width, int height);
  void DrawQuad(Vec4 ndcRect, unsigned texture, Vec4 color);
  // Draws the overlay picture `name` over `ndcRect` in cells, leaving out its clear ones; false when
  // the picture cannot be cut so (then the caller draws the whole quad).
  bool DrawOverlayCells(const std::string& name, unsigned texture, Vec4 ndcRect, Vec4 color);

  // The smaller picture of the 3D view while the render scale is below 1.
  void EnsureTarget(int width, int height);
  float renderScale_ = 1;
  unsigned targetFbo_ = 0, targetColor_ = 0, targetDepth_ = 0;
  int targetW_ = 0, targetH_ = 0;
  unsigned meshPrograms_[2] = {0, 0}, quadProgram_ = 0;  // untextured, textured
  unsigned skyPrograms_[3] = {0, 0, 0};                  // plain, clouds, clouds and stars
  unsigned waterProgram_ = 0;
  unsigned cellsProgram_ = 0, cellsVao_ = 0, cellsVbo_ = 0;
  std::map<std::string, std::vector<uint8_t>> overlayCells_;  // per overlay picture, see DrawOverlayCells
  uint64_t overlayCellsGeneration_ = 0;
  unsigned emptyVao_ = 0, quadVao_ = 0, quadVbo_ = 0, instanceVbo_ = 0, skyVbo_ = 0, skyIbo_ = 0;
  std::map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
  std::map<std::string, unsigned> textures_;
  uint64_t textureGeneration_ = 0;
  int64_t frame_ = 0;
  int cameraIndex_ = 0;
  // The part of the screen the 3D can show: x, y, w, h in pixels (under an opaque overlay, its square).
  int shown_[4] = {0, 0, 0, 0};
  size_t pendingTriangles_ = 0;
  std::vector<unsigned> instanceVbos_;  // one per camera drawn in a frame
  Stats stats_;
  struct Uniforms;
  std::unique_ptr<Uniforms> u_;
};

}  // namespace ls
