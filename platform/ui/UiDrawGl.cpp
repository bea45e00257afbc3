// ImGui draw lists to GL draw calls, split into textured, filled and opaque runs.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ui/UiDrawGl.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <string>

#include "imgui.h"
#include "platform/render/ShaderProgramGl.h"

namespace ls {
namespace {

// Uploads each ImGui draw list into one shared pair of buffers, lets UiFillRuns cut every command
// into runs, and draws each run with the program and blend state its kind needs. Init must succeed
// before Draw, because it builds both programs and records the vertex layout. Slot 0 of programs_
// and projection_ is textured and slot 1 is fill throughout. Indices must be 16 bits wide, since
// Split reads them as uint16_t and GL as GL_UNSIGNED_SHORT.
static_assert(sizeof(ImDrawIdx) == sizeof(uint16_t), "the runs are split over 16-bit indices");

// The locations must match the attribute numbers Init sets up. There is no #version line here
// because Program puts one in front.
const char* kVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
  vColor = aColor;
#ifdef TEXTURED
  vUv = aUv;
#endif
  gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
}
)";

const char* kFs = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  fragColor = vColor * texture(uTex, vUv);
#else
  fragColor = vColor;
#endif
}
)";

// Both stages get the same head, so vUv is either declared in both or in neither. #version has to
// come before the other source text.
GLuint Program(bool textured) {
  std::string head = textured ? "#version 330 core\n#define TEXTURED 1\n" : "#version 330 core\n";
  return ShaderProgramGl::Link((head + kVs).c_str(), (head + kFs).c_str(), nullptr);
}

}  // namespace

// Names still 0 are skipped, so an object that never ran Init makes no GL calls. Otherwise the
// context must still be current.
UiDrawGl::~UiDrawGl() {
  for (unsigned p : programs_)
    if (p) glDeleteProgram(p);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiDrawGl::Init() {
  for (int textured = 0; textured < 2; ++textured) {
    // The loop counter is the reverse of the slot: pass 0 builds the fill program into slot 1,
    // pass 1 the textured one into slot 0.
    programs_[textured ? 0 : 1] = Program(textured);
    if (!programs_[textured ? 0 : 1]) return false;
  }
  for (int i = 0; i < 2; ++i) projection_[i] = glGetUniformLocation(programs_[i], "uProjection");
  texture_ = glGetUniformLocation(programs_[0], "uTex");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array records the index buffer binding and the attribute pointers, so it is bound
  // first. Each pointer call also captures the vertex buffer bound at that moment.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(ImDrawVert);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
  return true;
}

void UiDrawGl::Draw(const ImDrawData* data, int width, int height, uintptr_t atlas, float whiteU,
                    float whiteV) {
  if (!data || data->CmdListsCount == 0 || width <= 0 || height <= 0) return;
  // What the 3D renderer expects to find as it left it.
  GLboolean blend = glIsEnabled(GL_BLEND), cull = glIsEnabled(GL_CULL_FACE),
            depth = glIsEnabled(GL_DEPTH_TEST), scissor = glIsEnabled(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha uses GL_ONE so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  // A sampler object left on unit 0 would override the texture's own filtering.
  glBindSampler(0, 0);

  // Interface pixels to clip space, y down.
  float l = data->DisplayPos.x, r = l + data->DisplaySize.x, t = data->DisplayPos.y,
        b = t + data->DisplaySize.y;
  // Column by column. For a 1280 x 720 display at the origin, x 0 and 1280 map to -1 and 1, and y
  // 0 and 720 map to 1 and -1.
  const float projection[16] = {
      2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  for (int i = 0; i < 2; ++i) {
    glUseProgram(programs_[i]);
    glUniformMatrix4fv(projection_[i], 1, GL_FALSE, projection);
  }
  glUseProgram(programs_[0]);
  glUniform1i(texture_, 0);
  // These two mirror the GL state just set, so the run loop can skip changes that would do
  // nothing. They must start out equal to it.
  int bound = 0;
  bool blending = true;
  glEnable(GL_BLEND);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);

  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    // Fresh storage every list, so no draw still queued reads what is written.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        // The reset value is a marker rather than a function, so it must not be called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      float x0 = cmd.ClipRect.x - l, y0 = cmd.ClipRect.y - t, x1 = cmd.ClipRect.z - l,
            y1 = cmd.ClipRect.w - t;
      if (x1 <= x0 || y1 <= y0) continue;
      // GL counts scissor rows from the bottom. With height 720, a clip from y 100 to 300 starts
      // at 720 - 300 = 420 and is 200 high.
      glScissor(static_cast<int>(x0), static_cast<int>(height - y1), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0));
      uintptr_t tex = reinterpret_cast<uintptr_t>(cmd.GetTexID());
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
      // A command's indices count from its own VtxOffset, so the view starts there and holds only
      // the vertices that remain.
      UiFillRuns::Vertices v{
          reinterpret_cast<const uint8_t*>(list->VtxBuffer.Data) + cmd.VtxOffset * sizeof(ImDrawVert),
          sizeof(ImDrawVert), offsetof(ImDrawVert, uv), offsetof(ImDrawVert, col),
          static_cast<size_t>(list->VtxBuffer.Size) - cmd.VtxOffset};
      // Split appends, so the runs of the previous command must go first.
      runs_.clear();
      UiFillRuns::Split(v, list->IdxBuffer.Data, cmd.IdxOffset, cmd.ElemCount, tex == atlas, whiteU, whiteV,
                        runs_);
      for (const UiFillRuns::Run& run : runs_) {
        int program = run.kind == UiFillRuns::Kind::Textured ? 0 : 1;
        if (program != bound) glUseProgram(programs_[bound = program]);
        bool wantBlend = run.kind != UiFillRuns::Kind::OpaqueFill;
        if (wantBlend != blending) {
          if (wantBlend)
            glEnable(GL_BLEND);
          else
            glDisable(GL_BLEND);
          blending = wantBlend;
        }
        // run.first counts indices and GL wants bytes: index 6 starts at byte 12. The base vertex
        // adds VtxOffset back to each index.
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_SHORT,
                                 reinterpret_cast<void*>(run.first * sizeof(ImDrawIdx)),
                                 static_cast<GLint>(cmd.VtxOffset));
      }
    }
  }
  glBindVertexArray(0);
  glUseProgram(0);
  if (blend)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  if (cull)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  if (depth)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  if (scissor)
    glEnable(GL_SCISSOR_TEST);
  else
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace ls
