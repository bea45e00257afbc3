// Widgets to ImGui draw commands: images, labels with alignment and wrapping, carets, the notice.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ui/UiRendererGl.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "backends/imgui_impl_opengl3.h"
#include "imgui.h"
#include "platform/engine/Runtime.h"
#include "platform/render/RendererGl.h"
#include "platform/ui/Notice.h"
#include "platform/ui/UiDrawGl.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/Widgets.h"

namespace ls {
namespace {

// Canvas pixel sizes the atlas holds; other sizes scale the nearest larger one.
constexpr float kSizes[] = {16, 24, 36, 56, 96};

ImU32 ToU32(Color c, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w * alpha, 0.0f, 1.0f)));
}

void DrawVignette(ImDrawList* dl, ImVec2 p0, ImVec2 p1, Color c, float alpha) {
  // Darkness grows with the distance from the middle, in the rectangle's own 0..1 units; a grid of
  // cells shaded at their corners follows it closely enough, and cells clear at every corner are left
  // out, so the blended pixels are only the ones that darken.
  constexpr int kCols = 16, kRows = 10;
  auto shade = [&](int i, int j) {
    float dx = static_cast<float>(i) / kCols - 0.5f, dy = static_cast<float>(j) / kRows - 0.5f;
    float a = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.3f) * 2.2f, 0.0f, 0.85f);
    return ToU32({c.x, c.y, c.z, c.w * a}, alpha);
  };
  ImU32 corner[kCols + 1][kRows + 1];
  for (int i = 0; i <= kCols; ++i)
    for (int j = 0; j <= kRows; ++j) corner[i][j] = shade(i, j);
  auto x = [&](int i) { return p0.x + (p1.x - p0.x) * i / kCols; };
  auto y = [&](int j) { return p0.y + (p1.y - p0.y) * j / kRows; };
  constexpr ImU32 kAlpha = 0xffu << IM_COL32_A_SHIFT;
  for (int i = 0; i < kCols; ++i)
    for (int j = 0; j < kRows; ++j) {
      ImU32 a = corner[i][j], b = corner[i + 1][j], d = corner[i + 1][j + 1], e = corner[i][j + 1];
      if (((a | b | d | e) & kAlpha) == 0) continue;
      dl->AddRectFilledMultiColor(ImVec2(x(i), y(j)), ImVec2(x(i + 1), y(j + 1)), a, b, d, e);
    }
}

Color Mul(Color a, Color b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }

// Splits a label into the lines it takes at `width` pixels (no limit when width <= 0).
std::vector<std::string> Lines(ImFont* font, float px, const std::string& text, float width) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (width <= 0 || para.empty()) {
      out.push_back(para);
    } else {
      const char* b = para.c_str();
      const char* e = b + para.size();
      while (b < e) {
        const char* wrap = font->CalcWordWrapPositionA(px / font->FontSize, b, e, width);
        if (wrap == b) wrap = b + 1;  // a word longer than the line still moves on
        std::string line(b, wrap);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
        b = wrap;
        while (b < e && *b == ' ') ++b;
      }
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace

UiRendererGl::UiRendererGl() = default;

UiRendererGl::~UiRendererGl() {
  if (!ready_) return;
  draw_.reset();
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

bool UiRendererGl::Init(const std::string& fontDir, std::string* error) {
  fontDir_ = fontDir;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    if (error) *error = "the interface renderer could not start";
    ImGui::DestroyContext();
    return false;
  }
  // The backend makes its shaders and an RGBA font texture on first use; make them now, from the
  // still empty atlas, and drop that texture: the atlas below is uploaded as one alpha channel.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  draw_ = std::make_unique<UiDrawGl>();
  if (!draw_->Init()) draw_.reset();  // the backend's own drawing still works
  ready_ = true;
  BuildFonts(1);
  return true;
}

void UiRendererGl::BuildFonts(float scale) {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  regular_.clear();
  bold_.clear();
  namespace fs = std::filesystem;
  fs::path reg = fs::path(fontDir_) / "DejaVuSans.ttf", bld = fs::path(fontDir_) / "DejaVuSans-Bold.ttf";
  // Each face is read once and shared by its sizes; the atlas does not keep the bytes.
  auto readFile = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::vector<char> regData = readFile(reg), bldData = readFile(bld);
  dejavu_ = !regData.empty() && !bldData.empty();
  for (float size : kSizes) {
    // Huge windows scale the largest faces up from 160 px rather than fill memory with glyphs.
    float px = std::min(160.0f, std::round(size * scale));
    if (dejavu_) {
      ImFontConfig cfg;
      cfg.OversampleH = 1;  // keeps the atlas small; the sizes are close to what is drawn
      cfg.OversampleV = 1;
      cfg.FontDataOwnedByAtlas = false;
      ImFont* r = io.Fonts->AddFontFromMemoryTTF(regData.data(), static_cast<int>(regData.size()), px, &cfg);
      ImFont* b = io.Fonts->AddFontFromMemoryTTF(bldData.data(), static_cast<int>(bldData.size()), px, &cfg);
      if (!r || !b) {
        dejavu_ = false;
        break;
      }
      regular_.push_back({px, r});
      bold_.push_back({px, b});
    }
  }
  if (!dejavu_) {
    io.Fonts->Clear();
    regular_.clear();
    bold_.clear();
    Log::Warning("DejaVu fonts not found in " + fontDir_ + "; using the built-in font");
    ImFont* f = io.Fonts->AddFontDefault();
    regular_.push_back({f->FontSize, f});
    bold_.push_back({f->FontSize, f});
  }
  io.Fonts->Build();
  UploadFontAtlas();
  fontScale_ = scale;
}

void UiRendererGl::UploadFontAtlas() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  GLint lastTexture = 0, lastAlignment = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &lastAlignment);
  if (!fontTexture_) glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // White glyphs with coverage in alpha, as the RGBA atlas would give, at a quarter of the memory.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, lastAlignment);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
  // The glyphs live in the texture and the fonts' tables now; the CPU pixels and the font files
  // are only needed again for a rebuild, which starts from the files.
  io.Fonts->ClearTexData();
  io.Fonts->ClearInputData();
}

ImFont* UiRendererGl::Pick(bool bold, float pixels) const {
  const auto& faces = bold ? bold_ : regular_;
  for (const Face& f : faces)
    if (f.pixels >= pixels * 0.95f) return f.font;
  return faces.back().font;
}

void UiRendererGl::Render(int width, int height, double dt, RendererGl& textures) {
  if (!ready_ || width <= 0 || height <= 0) return;
  time_ += dt;
  Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  float scale = Canvas::DefaultSize().x > 0 ? screen.x / Canvas::DefaultSize().x : 1;
  // A window resized far from the atlas's scale gets fonts made for it, so text stays sharp.
  if (std::abs(scale - fontScale_) / std::max(fontScale_, 0.01f) > 0.2f) BuildFonts(scale);

  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  io.DeltaTime = static_cast<float>(std::max(dt, 1e-4));
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  drawn_ = 0;
  for (const UiNode& n : UiTree::Collect()) {
    float s = n.canvas ? n.canvas->scaleFactor() : scale;
    DrawNode(n, s, textures);
  }
  // The keyboard and pad focus: a ring around the focused widget, shown once a key moved it.
  if (UiNavigator::ringVisible())
    if (Component* focused = UiNavigator::Focused())
      for (const UiNode& n : UiTree::Collect())
        if (n.object == focused->gameObject()) {
          float s = n.canvas ? n.canvas->scaleFactor() : scale;
          float grow = 5 * s;
          ImDrawList* dl = ImGui::GetForegroundDrawList();
          dl->AddRect(ImVec2(n.rect.x * s - grow, n.rect.y * s - grow),
                      ImVec2((n.rect.x + n.rect.w) * s + grow, (n.rect.y + n.rect.h) * s + grow),
                      ToU32({1, 0.85f, 0.3f, 1}, 1), 14 * s, 0, std::max(2.0f, 4 * s));
        }
  std::string notice = Notice::Current();
  if (!notice.empty()) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    float a = Notice::Opacity();
    ImFont* f = Pick(true, 24 * scale);
    float px = 24 * scale;
    ImVec2 size = f->CalcTextSizeA(px, FLT_MAX, 0, notice.c_str());
    // Just under the top bar: the bottom of every screen is where its buttons are.
    ImVec2 c(screen.x * 0.5f, 130 * (Canvas::DefaultSize().y > 0 ? screen.y / Canvas::DefaultSize().y : 1));
    ImVec2 pad(22 * scale, 12 * scale);
    dl->AddRectFilled(ImVec2(c.x - size.x / 2 - pad.x, c.y - size.y / 2 - pad.y),
                      ImVec2(c.x + size.x / 2 + pad.x, c.y + size.y / 2 + pad.y),
                      ToU32({0.05f, 0.06f, 0.08f, 0.85f}, a), 10 * scale);
    dl->AddText(f, px, ImVec2(c.x - size.x / 2, c.y - size.y / 2), ToU32({1, 1, 1, 1}, a), notice.c_str());
  }
  ImGui::Render();
  if (draw_)
    draw_->Draw(ImGui::GetDrawData(), width, height, reinterpret_cast<uintptr_t>(io.Fonts->TexID),
                io.Fonts->TexUvWhitePixel.x, io.Fonts->TexUvWhitePixel.y);
  else
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiRendererGl::DrawNode(const UiNode& n, float s, RendererGl& textures) {
  GameObject* go = n.object;
  Image* img = go->GetComponent<Image>();
  Text* txt = go->GetComponent<Text>();
  if ((!img || !img->enabled()) && (!txt || !txt->enabled())) return;
  if (n.alpha <= 0.001f) return;
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  Rect clip = n.clip;
  if (clip.w <= 0 || clip.h <= 0) return;
  // Only scroll views clip; every other widget shares one draw command with its neighbours.
  Vec2 canvasSize = n.canvas ? n.canvas->size() : Canvas::DefaultSize();
  bool clipped = clip.x > 0 || clip.y > 0 || clip.x + clip.w < canvasSize.x || clip.y + clip.h < canvasSize.y;
  if (clipped)
    dl->PushClipRect(ImVec2(clip.x * s, clip.y * s), ImVec2((clip.x + clip.w) * s, (clip.y + clip.h) * s),
                     true);
  ImVec2 p0(n.rect.x * s, n.rect.y * s), p1((n.rect.x + n.rect.w) * s, (n.rect.y + n.rect.h) * s);
  ++drawn_;

  if (img && img->enabled()) {
    Color c = img->color;
    if (auto* b = go->GetComponent<Button>(); b && b->enabled()) {
      c = Mul(c, n.interactable ? b->CurrentTint() : b->disabledColor);
    }
    ImU32 col = ToU32(c, n.alpha);
    float fill = img->type == ImageType::Filled ? std::clamp(img->fillAmount, 0.0f, 1.0f) : 1.0f;
    ImVec2 q1(p0.x + (p1.x - p0.x) * fill, p1.y);
    float round = img->cornerRadius * s;
    unsigned tex = img->sprite.empty() ? 0 : textures.TextureId(img->sprite);
    if (img->type == ImageType::Vignette) {
      DrawVignette(dl, p0, p1, c, n.alpha);
    } else if (fill > 0) {
      if (tex) {
        ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex));
        if (round > 0)
          dl->AddImageRounded(id, p0, q1, ImVec2(0, 0), ImVec2(fill, 1), col, round);
        else
          dl->AddImage(id, p0, q1, ImVec2(0, 0), ImVec2(fill, 1), col);
      } else {
        dl->AddRectFilled(p0, q1, col, round);
      }
    }
    if (img->borderWidth > 0)
      dl->AddRect(p0, p1, ToU32(img->borderColor, n.alpha), round, 0, img->borderWidth * s);
  }

  if (txt && txt->enabled() && !txt->text.empty()) {
    float px = std::max(1.0f, txt->fontSize * s);
    ImFont* f = Pick(txt->bold, px);
    auto lines = Lines(f, px, txt->text, txt->wrap ? p1.x - p0.x : 0);
    for (float least = px * 0.5f; txt->shrinkToFit && px * 1.1f * lines.size() > p1.y - p0.y && px > least;) {
      px = std::max(least, px * 0.92f);
      f = Pick(txt->bold, px);
      lines = Lines(f, px, txt->text, txt->wrap ? p1.x - p0.x : 0);
    }
    float lineH = px * 1.1f;
    float total = lineH * lines.size();
    int a = static_cast<int>(txt->alignment);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    float y = p0.y + (p1.y - p0.y - total) * fy;
    // The label of a button that cannot be pressed fades with it, so a shut button reads as shut.
    float dim = 1;
    if (Transform* parent = go->transform()->parent())
      if (auto* b = parent->gameObject()->GetComponent<Button>();
          b && b->enabled() && (!b->interactable || !n.interactable))
        dim = 0.4f;
    ImU32 col = ToU32(txt->color, n.alpha * dim);
    ImU32 shadow = ToU32({0, 0, 0, 0.6f}, n.alpha * dim);
    for (const std::string& line : lines) {
      ImVec2 size = f->CalcTextSizeA(px, FLT_MAX, 0, line.c_str());
      float x = p0.x + (p1.x - p0.x - size.x) * fx;
      float ty = y + (lineH - px) * 0.5f;
      if (txt->shadow) dl->AddText(f, px, ImVec2(x + 2 * s, ty + 2 * s), shadow, line.c_str());
      dl->AddText(f, px, ImVec2(x, ty), col, line.c_str());
      y += lineH;
    }
  }
  // The caret of a focused field sits after the text before it, on the field's label.
  if (txt && txt->enabled()) {
    Transform* parent = go->transform()->parent();
    InputField* field = parent ? parent->gameObject()->GetComponent<InputField>() : nullptr;
    if (field && field->isFocused() && field->textComponent.get() == txt && std::fmod(time_, 1.0) < 0.6) {
      float px = std::max(1.0f, txt->fontSize * s);
      ImFont* f = Pick(txt->bold, px);
      std::string before = field->TextBeforeCaret();
      float wAll = f->CalcTextSizeA(px, FLT_MAX, 0, field->text().c_str()).x;
      float wBefore = f->CalcTextSizeA(px, FLT_MAX, 0, before.c_str()).x;
      int a = static_cast<int>(txt->alignment);
      float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
      float x = p0.x + (p1.x - p0.x - wAll) * fx + wBefore + 1;
      float top = p0.y + (p1.y - p0.y - px * 1.1f) * fy;
      dl->AddLine(ImVec2(x, top + px * 0.1f), ImVec2(x, top + px * 1.05f), ToU32(txt->color, n.alpha),
                  std::max(1.0f, 2 * s));
    }
  }
  if (clipped) dl->PopClipRect();
}

}  // namespace ls
