// Draws Dear ImGui's draw lists with OpenGL 3.3, plain fills through a program that samples no
// texture and opaque fills without blending: on a software rasterizer both cost per pixel, and the
// interface is mostly fills. Front end only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/UiFillRuns.h"

struct ImDrawData;

namespace ls {

class UiDrawGl {
 public:
  UiDrawGl() = default;
  ~UiDrawGl();
  UiDrawGl(const UiDrawGl&) = delete;
  UiDrawGl& operator=(const UiDrawGl&) = delete;

  // Needs a current GL 3.3 context; false when the shaders do not build.
  bool Init();
  // Draws `data` over the framebuffer of `width` x `height` pixels. `atlas` is the font atlas's
  // texture, whose white pixel sits at (`whiteU`, `whiteV`).
  void Draw(const ImDrawData* data, int width, int height, uintptr_t atlas, float whiteU, float whiteV);

 private:
  unsigned programs_[2] = {0, 0};  // textured, fill
  int projection_[2] = {-1, -1}, texture_ = -1;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<UiFillRuns::Run> runs_;
};

}  // namespace ls
