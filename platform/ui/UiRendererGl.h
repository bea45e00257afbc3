// Draws the interface widgets through Dear ImGui's draw lists with the DejaVu fonts at a few sizes
// (the built-in font when they are missing). Front end only.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct ImFont;

namespace ls {

class RendererGl;
class UiDrawGl;
struct UiNode;

class UiRendererGl {
 public:
  UiRendererGl();
  ~UiRendererGl();
  UiRendererGl(const UiRendererGl&) = delete;
  UiRendererGl& operator=(const UiRendererGl&) = delete;

  // Needs a current GL context. `fontDir` holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
  bool Init(const std::string& fontDir, std::string* error);
  // Draws every canvas over what is in the framebuffer; `textures` gives sprites their pictures.
  void Render(int width, int height, double deltaSeconds, RendererGl& textures);
  bool usingDejaVu() const { return dejavu_; }
  int widgetsDrawn() const { return drawn_; }

 private:
  void BuildFonts(float scale);
  void UploadFontAtlas();
  ImFont* Pick(bool bold, float pixels) const;
  void DrawNode(const UiNode& n, float scale, RendererGl& textures);

  std::string fontDir_;
  bool dejavu_ = false;
  float fontScale_ = 0;
  unsigned fontTexture_ = 0;  // the atlas as a single-channel GL texture
  struct Face {
    float pixels;
    ImFont* font;
  };
  std::vector<Face> regular_, bold_;
  double time_ = 0;
  int drawn_ = 0;
  bool ready_ = false;
  std::unique_ptr<UiDrawGl> draw_;
};

}  // namespace ls
