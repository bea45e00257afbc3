// The OpenGL side of the scene: uploads meshes and textures, then draws each camera's layers.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/render/RendererGl.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShaderProgramGl.h"
#include "platform/render/SkyDome.h"
#include "platform/render/WaterSurface.h"

namespace ls {
namespace {

constexpr int kSkyRows = 24, kSkyCols = 16;
// With clouds, whose edges need vertices closer together: cells of 40 by 30 pixels at 1280x720 (each
// triangle costs llvmpipe a block of pixels or more, so finer grids soon cost more than they show).
constexpr int kCloudSkyRows = 24, kCloudSkyCols = 32;
// Below this the sky's gradient has reached its darkest colour, which the camera's clear paints.
constexpr float kSkyFloor = -0.3f;
// Queued triangles are handed to the rasterizer once this many have been submitted. llvmpipe only
// starts rasterizing at a flush, so without these its threads would sit idle while the main thread
// shades vertices and bins triangles for the whole frame, and then the main thread would wait.
constexpr size_t kFlushTriangles = 2000;

// Light and fog are worked out per vertex: the scenes are low-poly, and on llvmpipe the cost of a
// frame is almost all in the fragment stage. Untextured meshes get their final colour from the
// vertices and a fragment shader that only writes it; textured ones a second program (TEXTURED).
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in mat3 iNormalMat;
uniform mat4 uViewProj;
uniform int uUnlit;
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform int uFog;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
uniform vec2 uTexScale;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
  vec4 w = iModel * vec4(aPos, 1.0);
  vUv = aUv * uTexScale;
  vec4 c = aColor * iColor;
  vec3 light = vec3(1.0);
  if (uUnlit == 0) {
    vec3 n = normalize(iNormalMat * aNormal);
    float d = max(dot(n, -uLightDir), 0.0);
    // A little light from the sky side keeps faces turned away from the sun readable.
    light = uAmbient * (0.75 + 0.35 * (0.5 + 0.5 * n.y)) + uLightColor * d;
  }
  float fog = uFog == 1 ? clamp((length(w.xyz - uCamPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0)
                        : 0.0;
  vFog = fog;
#ifdef TEXTURED
  // What the texel multiplies, already faded; the fragment adds emission and fog on top.
  vColor = vec4(c.rgb * light * (1.0 - fog), c.a);
#else
  vColor = vec4(mix(c.rgb * light + uEmission, uFogColor, fog), c.a);
#endif
  gl_Position = uViewProj * w;
}
)";

const char* kMeshFs = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTex;
uniform vec3 uEmission;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 t = texture(uTex, vUv);
  fragColor = vec4(vColor.rgb * t.rgb + mix(uEmission, uFogColor, vFog), vColor.a * t.a);
#else
  fragColor = vColor;
#endif
}
)";

// The sky is a grid of quads across the screen with its colour worked out per vertex: the gradient, the
// sun's wide glow and the soft clouds are smooth enough for that (with clouds the grid is finer, and the
// cloud picture is read on the CPU at each corner), and the fragments stay on llvmpipe's cheapest path,
// which a texture sample per fragment would leave. Only the stars at night are sampled per fragment.
const char* kSkyVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;     // where the view meets the cloud plane (see DrawSky)
layout(location = 2) in vec2 aCloud;  // how much cloud covers this point, and how lit it is
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uGlow;
uniform vec3 uCloudLit;
uniform vec3 uCloudShade;
out vec3 vColor;
out vec2 vUv;
out float vFade;
void main() {
  vec4 a = uInvViewProj * vec4(aPos, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(aPos, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float t = smoothstep(0.0, 0.55, dir.y);
  vec3 below = uHorizon * 0.82;
  vColor = dir.y >= 0.0 ? mix(uHorizon, uTop, t) : mix(uHorizon, below, smoothstep(0.0, -0.3, dir.y));
  // kSkyFloor in the renderer must match the -0.3 above.
  float s = max(dot(dir, uSunDir), 0.0);
  float s2 = s * s, s8 = s2 * s2 * s2 * s2;
  vColor += uGlow * (0.45 * s8 + 0.6 * s8 * s8 * s8 * s8) * smoothstep(-0.1, 0.05, dir.y);
  vColor = mix(vColor, mix(uCloudShade, uCloudLit, aCloud.y), aCloud.x);
  vUv = aUv;
  vFade = smoothstep(0.01, 0.22, dir.y) * (1.0 - aCloud.x);
  gl_Position = vec4(aPos, 1.0, 1.0);
}
)";

const char* kSkyFs = R"(
in vec3 vColor;
in vec2 vUv;
in float vFade;
uniform sampler2D uStars;
out vec4 fragColor;
void main() {
#ifdef STARS
  // Low down the stars are lost in the glow over the town; the clouds hide them.
  vec3 c = vColor + texture(uStars, vUv * 2.5).rgb * vFade * vFade * max(1.0 - 1.6 * vColor.r, 0.0);
  fragColor = vec4(c, 1.0);
#else
  fragColor = vec4(vColor, 1.0);
#endif
}
)";

// Open water: three travelling waves lift the grid per vertex, and the light is worked out there too
// (the sky's colour toward the horizon, the deep colour looking down, a highlight toward the sun); per
// pixel two scrolling samples of the ripple picture break the surface up and the highlight into glints.
const char* kWaterVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform float uPhase;
uniform vec3 uWave;  // height, length, ripple tile
uniform vec3 uDeep;
uniform vec3 uSkyColor;
uniform vec3 uSkyTop;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform int uFog;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
out vec2 vUv0;
out vec2 vUv1;
out vec3 vColor;
out vec3 vGlint;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  const vec2 d0 = vec2(0.8, 0.6), d1 = vec2(-0.45, 0.89), d2 = vec2(0.96, -0.28);
  float k = 6.2831853 / uWave.y;
  vec3 a = vec3(dot(w.xz, d0) * k + uPhase * 1.1, dot(w.xz, d1) * k * 1.6 + uPhase * 1.7,
                dot(w.xz, d2) * k * 0.7 + uPhase * 0.8);
  vec3 amp = vec3(0.45, 0.2, 0.35) * uWave.x;
  vec3 slope = amp * cos(a) * k * vec3(1.0, 1.6, 0.7);
  w.y += dot(amp, sin(a));
  vec3 n = normalize(vec3(-(slope.x * d0.x + slope.y * d1.x + slope.z * d2.x), 1.0,
                          -(slope.x * d0.y + slope.y * d1.y + slope.z * d2.y)));
  vec3 toEye = uCamPos - w.xyz;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 0.001);
  float facing = max(dot(n, v), 0.0);
  float fresnel = 0.05 + 0.95 * pow(1.0 - facing, 4.0);
  vec3 body = uDeep * (0.5 + uAmbient + 0.5 * uLightColor * max(dot(n, -uLightDir), 0.0));
  // What it mirrors: the sky a little above the horizon, bluer the steeper the ripple tilts it up.
  vec3 sky = mix(uSkyColor, uSkyTop, clamp(0.35 + 10.0 * (1.0 - n.y), 0.0, 1.0));
  vec3 c = mix(body, sky, fresnel * 0.7);
  float shine = pow(max(dot(n, normalize(v - uLightDir)), 0.0), 48.0);
  float fog = uFog == 1 ? clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) : 0.0;
  vColor = mix(c, uFogColor, fog);
  vGlint = uLightColor * shine * (1.0 - fog) * 3.0;
  vUv0 = w.xz / uWave.z + vec2(0.031, 0.019) * uPhase;
  vUv1 = vec2(w.x + w.z, w.z - w.x) / (uWave.z * 1.37) + vec2(-0.023, 0.029) * uPhase;
  gl_Position = uViewProj * w;
}
)";

const char* kWaterFs = R"(#version 330 core
in vec2 vUv0;
in vec2 vUv1;
in vec3 vColor;
in vec3 vGlint;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 a = texture(uTex, vUv0), b = texture(uTex, vUv1);
  float swell = a.r + b.r - 1.0;
  fragColor = vec4(vColor * (1.0 + 0.4 * swell) + vGlint * (0.15 + a.g * b.g * 6.0), 1.0);
}
)";

const char* kQuadVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec4 uRect;
out vec2 vUv;
void main() {
  vUv = vec2(aPos.x, 1.0 - aPos.y);
  gl_Position = vec4(uRect.xy + aPos * uRect.zw, 0.0, 1.0);
}
)";

const char* kQuadFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * uColor; }
)";

// Overlay cells: positions already in clip space, each with its own texture coordinate.
const char* kCellsVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// An overlay picture is cut into this many cells a side; see DrawOverlayCells.
constexpr int kOverlayCells = 32;

}  // namespace

// The six planes of a view-projection, for sphere tests.
struct RendererGl::Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    Mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(Vec3(p));
  }
  bool Sees(Vec3 c, float r) const {
    for (const auto& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

struct RendererGl::GpuMesh {
  std::weak_ptr<Mesh> source;
  uint64_t version = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
  bool hasColors = false;
  Vec3 center{0};
  float radius = 0;
  int64_t lastUsed = 0;
  ~GpuMesh() {
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
  }
};

struct RendererGl::Uniforms {
  struct Mesh {
    GLint viewProj, tex, texScale, unlit, emission, lightDir, lightColor, ambient, camPos, fog, fogColor,
        fogRange;
  } mesh[2];  // untextured, textured
  struct Sky {
    GLint inv, top, horizon, sunDir, glow, stars, cloudLit, cloudShade;
  } sky[3];  // plain, clouds, clouds and stars
  struct Water {
    GLint viewProj, model, phase, wave, deep, skyColor, skyTop, lightDir, lightColor, ambient, camPos, fog,
        fogRange, fogColor, tex;
  } water;
  GLint quadRect, quadTex, quadColor;
  GLint cellsTex, cellsColor;
};

RendererGl::RendererGl() = default;

RendererGl::~RendererGl() {
  meshes_.clear();
  if (targetFbo_) glDeleteFramebuffers(1, &targetFbo_);
  if (targetColor_) glDeleteRenderbuffers(1, &targetColor_);
  if (targetDepth_) glDeleteRenderbuffers(1, &targetDepth_);
  for (auto& [name, id] : textures_) glDeleteTextures(1, &id);
  for (unsigned p : meshPrograms_)
    if (p) glDeleteProgram(p);
  for (unsigned p : skyPrograms_)
    if (p) glDeleteProgram(p);
  if (waterProgram_) glDeleteProgram(waterProgram_);
  if (quadProgram_) glDeleteProgram(quadProgram_);
  if (cellsProgram_) glDeleteProgram(cellsProgram_);
  if (cellsVbo_) glDeleteBuffers(1, &cellsVbo_);
  if (cellsVao_) glDeleteVertexArrays(1, &cellsVao_);
  if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
  if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  for (GLuint id : instanceVbos_) glDeleteBuffers(1, &id);
  if (skyVbo_) glDeleteBuffers(1, &skyVbo_);
  if (skyIbo_) glDeleteBuffers(1, &skyIbo_);
}

bool RendererGl::Init(std::string* error) {
  for (int textured = 0; textured < 2; ++textured) {
    std::string head = textured ? "#version 330 core\n#define TEXTURED 1\n" : "#version 330 core\n";
    meshPrograms_[textured] =
        ShaderProgramGl::Link((head + kMeshVs).c_str(), (head + kMeshFs).c_str(), error);
    if (!meshPrograms_[textured]) return false;
  }
  for (int kind = 0; kind < 3; ++kind) {
    std::string head = kind == 0   ? "#version 330 core\n"
                       : kind == 1 ? "#version 330 core\n#define CLOUDS 1\n"
                                   : "#version 330 core\n#define CLOUDS 1\n#define STARS 1\n";
    skyPrograms_[kind] = ShaderProgramGl::Link((head + kSkyVs).c_str(), (head + kSkyFs).c_str(), error);
    if (!skyPrograms_[kind]) return false;
  }
  quadProgram_ = ShaderProgramGl::Link(kQuadVs, kQuadFs, error);
  cellsProgram_ = quadProgram_ ? ShaderProgramGl::Link(kCellsVs, kQuadFs, error) : 0;
  waterProgram_ = cellsProgram_ ? ShaderProgramGl::Link(kWaterVs, kWaterFs, error) : 0;
  if (!waterProgram_) return false;
  u_ = std::make_unique<Uniforms>();
  for (int textured = 0; textured < 2; ++textured) {
    auto U = [&](const char* n) { return glGetUniformLocation(meshPrograms_[textured], n); };
    u_->mesh[textured] = {U("uViewProj"), U("uTex"),      U("uTexScale"),   U("uUnlit"),
                          U("uEmission"), U("uLightDir"), U("uLightColor"), U("uAmbient"),
                          U("uCamPos"),   U("uFog"),      U("uFogColor"),   U("uFogRange")};
  }
  for (int kind = 0; kind < 3; ++kind) {
    auto S = [&](const char* n) { return glGetUniformLocation(skyPrograms_[kind], n); };
    u_->sky[kind] = {S("uInvViewProj"), S("uTop"),   S("uHorizon"),  S("uSunDir"),
                     S("uGlow"),        S("uStars"), S("uCloudLit"), S("uCloudShade")};
  }
  {
    auto W = [&](const char* n) { return glGetUniformLocation(waterProgram_, n); };
    u_->water = {W("uViewProj"), W("uModel"),  W("uPhase"),    W("uWave"),       W("uDeep"),
                 W("uSkyColor"), W("uSkyTop"), W("uLightDir"), W("uLightColor"), W("uAmbient"),
                 W("uCamPos"),   W("uFog"),    W("uFogRange"), W("uFogColor"),   W("uTex")};
  }
  u_->quadRect = glGetUniformLocation(quadProgram_, "uRect");
  u_->quadTex = glGetUniformLocation(quadProgram_, "uTex");
  u_->quadColor = glGetUniformLocation(quadProgram_, "uColor");
  u_->cellsTex = glGetUniformLocation(cellsProgram_, "uTex");
  u_->cellsColor = glGetUniformLocation(cellsProgram_, "uColor");
  glGenVertexArrays(1, &cellsVao_);
  glBindVertexArray(cellsVao_);
  glGenBuffers(1, &cellsVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, cellsVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  glGenBuffers(1, &instanceVbo_);
  glGenVertexArrays(1, &emptyVao_);
  glBindVertexArray(emptyVao_);
  glGenBuffers(1, &skyVbo_);
  glGenBuffers(1, &skyIbo_);
  glBindVertexArray(0);
  const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return true;
}

RendererGl::GpuMesh* RendererGl::Upload(const std::shared_ptr<Mesh>& mesh) {
  auto& slot = meshes_[mesh.get()];
  // A freed mesh whose address came back is a different mesh.
  if (slot && (slot->source.expired() || slot->source.lock() != mesh)) slot.reset();
  if (slot && slot->version == mesh->version) return slot.get();
  if (!slot) {
    slot = std::make_unique<GpuMesh>();
    glGenVertexArrays(1, &slot->vao);
    glGenBuffers(1, &slot->vbo);
    glGenBuffers(1, &slot->ibo);
  }
  GpuMesh& g = *slot;
  g.source = mesh;
  g.version = mesh->version;
  size_t n = mesh->positions.size();
  g.hasColors = mesh->colors.size() == n && n > 0;
  const int stride = g.hasColors ? 12 : 8;
  std::vector<float> data(n * stride);
  Vec3 lo(1e30f), hi(-1e30f);
  for (size_t i = 0; i < n; ++i) {
    float* d = &data[i * stride];
    Vec3 p = mesh->positions[i];
    Vec3 nn = i < mesh->normals.size() ? mesh->normals[i] : Vec3(0, 1, 0);
    Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0);
    d[0] = p.x, d[1] = p.y, d[2] = p.z, d[3] = nn.x, d[4] = nn.y, d[5] = nn.z, d[6] = uv.x, d[7] = uv.y;
    if (g.hasColors) {
      Vec4 c = mesh->colors[i];
      d[8] = c.x, d[9] = c.y, d[10] = c.z, d[11] = c.w;
    }
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  g.center = n ? (lo + hi) * 0.5f : Vec3(0);
  g.radius = n ? glm::length(hi - lo) * 0.5f : 0;
  std::vector<uint32_t> idx;
  idx.reserve(mesh->indices.size());
  for (uint32_t i : mesh->indices)
    if (i < n) idx.push_back(i);  // an index past the vertices would read outside the buffer
  idx.resize(idx.size() / 3 * 3);
  g.count = static_cast<GLsizei>(idx.size());
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STATIC_DRAW);
  GLsizei bytes = stride * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(6 * sizeof(float)));
  if (g.hasColors) {
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(8 * sizeof(float)));
  } else {
    glDisableVertexAttribArray(3);
  }
  glBindVertexArray(0);
  return slot.get();
}

unsigned RendererGl::TextureId(const std::string& name) {
  if (textureGeneration_ != TextureLibrary::generation()) {
    for (auto& [n, id] : textures_) glDeleteTextures(1, &id);
    textures_.clear();
    textureGeneration_ = TextureLibrary::generation();
  }
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const TextureImage* img = TextureLibrary::Get(name);
  if (!img) return textures_[name] = 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img->width, img->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               img->rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  img->nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, img->nearest ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return textures_[name] = id;
}

void RendererGl::SetRenderScale(float scale) {
  renderScale_ = std::isfinite(scale) ? std::clamp(scale, 0.5f, 1.0f) : 1.0f;
}

void RendererGl::EnsureTarget(int width, int height) {
  if (targetFbo_ && targetW_ == width && targetH_ == height) return;
  if (!targetFbo_) {
    glGenFramebuffers(1, &targetFbo_);
    glGenRenderbuffers(1, &targetColor_);
    glGenRenderbuffers(1, &targetDepth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, targetColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targetW_ = width;
  targetH_ = height;
}

void RendererGl::Render(int windowWidth, int windowHeight) {
  // Below full scale the scene goes to a smaller picture that is stretched over the window at the end.
  bool scaled = renderScale_ < 0.999f && windowWidth > 1 && windowHeight > 1;
  int width = windowWidth, height = windowHeight;
  if (scaled) {
    width = std::max(1, static_cast<int>(std::lround(windowWidth * renderScale_)));
    height = std::max(1, static_cast<int>(std::lround(windowHeight * renderScale_)));
    EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
  }
  ++frame_;
  stats_ = {};
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  cameraIndex_ = 0;
  // Under an overlay with opaque bars (the scope) only its square shows the 3D: the cameras draw
  // there alone, a pixel wider each side so rounding at the bars' edges never leaves a gap.
  // The enabled overlays are found once a frame, for this and for drawing them after the cameras.
  std::vector<ScreenOverlay*> overlays = FindObjectsOfType<ScreenOverlay>();
  std::erase_if(overlays, [](ScreenOverlay* o) { return !o->enabled(); });
  shown_[0] = 0, shown_[1] = 0, shown_[2] = width, shown_[3] = height;
  for (ScreenOverlay* o : overlays)
    if (o->preserveAspect && o->barColor.w >= 0.999f && width > height) {
      shown_[0] = std::max(0, (width - height) / 2 - 1);
      shown_[2] = std::min(width - shown_[0], height + 3);
    }
  std::vector<Camera*> cams = Camera::AllInDrawOrder();
  // A camera that clears only the depth (the weapon camera over the world, a showcase over a menu)
  // draws in a nearer slice of the depth range instead: nothing an earlier camera wrote can then hide
  // it, and no clear is needed (a scissored one is drawn as a quad on a software rasterizer, and even
  // a whole-screen one touches every tile of the depth buffer).
  auto sliced = [](const Camera* c) { return c->clearFlags == CameraClear::DepthOnly; };
  int slices = 1 + static_cast<int>(std::count_if(cams.begin(), cams.end(), sliced));
  int slice = 0;
  for (Camera* cam : cams) {
    if (sliced(cam)) ++slice;
    glDepthRange(static_cast<double>(slices - 1 - slice) / slices,
                 static_cast<double>(slices - slice) / slices);
    DrawCamera(cam, width, height);
    ++cameraIndex_;
  }
  glDepthRange(0, 1);
  glDisable(GL_CULL_FACE);
  DrawOverlays(std::move(overlays), width, height);
  // Meshes nobody drew for a while are let go.
  for (auto it = meshes_.begin(); it != meshes_.end();)
    it = (it->second->source.expired() || frame_ - it->second->lastUsed > 600) ? meshes_.erase(it)
                                                                               : std::next(it);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  if (scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targetFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
  }
  // What is queued starts rasterizing while the caller builds the interface.
  glFlush();
  pendingTriangles_ = 0;
}

void RendererGl::DrawCamera(Camera* cam, int width, int height) {
  ++stats_.cameras;
  Vec4 vp = cam->viewport;
  int x = static_cast<int>(std::lround(vp.x * width)), y = static_cast<int>(std::lround(vp.y * height));
  int w = std::max(1, static_cast<int>(std::lround(vp.z * width)));
  int h = std::max(1, static_cast<int>(std::lround(vp.w * height)));
  glViewport(x, y, w, h);
  {
    int x0 = std::max(x, shown_[0]), y0 = std::max(y, shown_[1]);
    int x1 = std::min(x + w, shown_[0] + shown_[2]), y1 = std::min(y + h, shown_[1] + shown_[3]);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  }
  glEnable(GL_SCISSOR_TEST);
  Mat4 view = cam->ViewMatrix();
  Mat4 proj = cam->ProjectionMatrix(static_cast<float>(w) / h);
  Mat4 viewProj = proj * view;
  glDepthMask(GL_TRUE);
  switch (cam->clearFlags) {
    case CameraClear::Skybox: {
      // The sky below the horizon fades to one colour; the clear paints it, so the sky pass only
      // covers the part of the screen where its gradient shows.
      Vec3 below = RenderSettings::skyHorizonColor * 0.82f;
      glClearColor(below.x, below.y, below.z, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClear::SolidColor:
      glClearColor(cam->backgroundColor.x, cam->backgroundColor.y, cam->backgroundColor.z,
                   cam->backgroundColor.w);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly: break;  // its own slice of the depth range stands for the clear
    case CameraClear::Nothing: break;
  }

  Light* light = FindObjectOfType<Light>();
  Vec3 lightDir =
      light && light->enabled() ? light->transform()->forward() : glm::normalize(Vec3(0.3f, -1, 0.4f));
  Vec3 lightColor = light && light->enabled() ? light->color * light->intensity : Vec3(0);
  Vec3 camPos = cam->transform()->position();

  for (int textured = 0; textured < 2; ++textured) {
    const Uniforms::Mesh& u = u_->mesh[textured];
    glUseProgram(meshPrograms_[textured]);
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(u.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(RenderSettings::ambientColor));
    glUniform3fv(u.camPos, 1, glm::value_ptr(camPos));
    glUniform1i(u.fog, RenderSettings::fog ? 1 : 0);
    glUniform3fv(u.fogColor, 1, glm::value_ptr(RenderSettings::fogColor));
    glUniform2f(u.fogRange, RenderSettings::fogStart, RenderSettings::fogEnd);
    glUniform1i(u.tex, 0);
  }
  int bound = 1;
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);

  Frustum frustum(viewProj);
  const float tanHalfFov = std::tan(cam->VerticalFovRadians(static_cast<float>(w) / h) * 0.5f);
  // Renderers that look alike (same mesh, texture, lighting) are drawn together as instances: on
  // llvmpipe the cost of a draw call is far above the cost of a few more vertices.
  struct Key {
    GpuMesh* mesh;
    GLuint texture;
    Vec2 texScale;
    bool unlit;
    Vec3 emission;
    bool doubleSided;
    bool mirrored;  // a negative scale turns the triangles' winding round
    bool operator<(const Key& o) const {
      auto t = [](const Key& k) {
        return std::tuple(k.mesh, k.texture, k.texScale.x, k.texScale.y, k.unlit, k.emission.x, k.emission.y,
                          k.emission.z, k.doubleSided, k.mirrored);
      };
      return t(*this) < t(o);
    }
  };
  struct Batch {
    float nearest = 1e30f;
    std::vector<std::pair<float, Mat4>> items;  // distance, model
    std::vector<Vec4> colors;
  };
  std::map<Key, Batch> batches;
  std::vector<std::tuple<float, Key, std::vector<float>>> transparent;
  auto instance = [](std::vector<float>& out, const Mat4& model, Vec4 color) {
    const float* m = glm::value_ptr(model);
    out.insert(out.end(), m, m + 16);
    out.insert(out.end(), {color.x, color.y, color.z, color.w});
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
    const float* n = glm::value_ptr(nm);
    out.insert(out.end(), n, n + 9);
  };
  for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || !cam->DrawsLayer(r->gameObject()->layer)) continue;
    GpuMesh* g = Upload(r->mesh);
    g->lastUsed = frame_;
    if (g->count == 0) continue;
    Mat4 model = r->transform()->localToWorldMatrix();
    float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    Vec3 center = Vec3(model * Vec4(g->center, 1));
    if (!frustum.Sees(center, g->radius * scale)) {
      ++stats_.culled;
      continue;
    }
    if (!r->mesh->lods.empty()) {
      // Pixels a unit of the mesh spans at its nearest point: a small round thing far away needs
      // fewer sides, and each triangle costs the rasterizer at least a block of pixels.
      float nearest = std::max(glm::length(center - camPos) - g->radius * scale, cam->nearClipPlane);
      float pixelsPerUnit = scale * 0.5f * h / (nearest * tanHalfFov);
      if (const Mesh::Lod* lod = r->mesh->LodFor(pixelsPerUnit)) {
        g = Upload(lod->mesh);
        g->lastUsed = frame_;
        ++stats_.coarser;
      }
    }
    const Material& m = r->material;
    Key key{g,
            m.texture.empty() ? 0u : TextureId(m.texture),
            m.textureScale,
            m.unlit,
            m.emission,
            m.doubleSided,
            glm::determinant(glm::mat3(model)) < 0};
    // Distances from the mesh's bounds, not its origin: merged scenery sits at the world's origin
    // whatever ground it covers. Opaque things sort by their nearest point, glass by its middle.
    float toCenter = glm::length(center - camPos);
    if (m.transparent || m.color.w < 0.999f) {
      std::vector<float> one;
      instance(one, model, m.color);
      transparent.emplace_back(toCenter, key, std::move(one));
    } else {
      Batch& b = batches[key];
      float d = std::max(toCenter - g->radius * scale, 0.0f);
      b.nearest = std::min(b.nearest, d);
      b.items.emplace_back(d, model);
      b.colors.push_back(m.color);
    }
  }
  constexpr int kFloats = 29;
  // All instances of this camera go up in one buffer, once: changing a buffer that queued draws still
  // read makes llvmpipe finish them first.
  struct Draw {
    Key key;
    size_t first, count;
  };
  std::vector<float> data;
  std::vector<Draw> draws;
  std::vector<std::pair<float, const Key*>> order;
  for (auto& [k, b] : batches) order.emplace_back(b.nearest, &k);
  // Nearest first, batches and the instances in them, so the depth test throws away hidden pixels
  // before they are shaded.
  std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [near, k] : order) {
    Batch& b = batches[*k];
    std::vector<size_t> idx(b.items.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::sort(idx.begin(), idx.end(),
              [&](size_t x, size_t y) { return b.items[x].first < b.items[y].first; });
    size_t first = data.size() / kFloats;
    for (size_t i : idx) instance(data, b.items[i].second, b.colors[i]);
    draws.push_back({*k, first, idx.size()});
  }
  size_t opaqueDraws = draws.size();
  // Farthest first, without writing depth, so nearer glass shows what is behind it.
  std::sort(transparent.begin(), transparent.end(),
            [](auto& a, auto& b) { return std::get<0>(a) > std::get<0>(b); });
  for (auto& [d, k, one] : transparent) {
    draws.push_back({k, data.size() / kFloats, 1});
    data.insert(data.end(), one.begin(), one.end());
  }
  if (instanceVbos_.size() <= static_cast<size_t>(cameraIndex_)) {
    GLuint id = 0;
    glGenBuffers(1, &id);
    instanceVbos_.push_back(id);
  }
  GLuint vbo = instanceVbos_[cameraIndex_];
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STREAM_DRAW);

  auto drawBatch = [&](const Draw& d) {
    const Key& k = d.key;
    glBindVertexArray(k.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = kFloats * sizeof(float);
    const size_t base = d.first * kFloats * sizeof(float);
    auto at = [&](int floats) { return reinterpret_cast<void*>(base + floats * sizeof(float)); };
    for (int i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(4 + i);
      glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride, at(i * 4));
      glVertexAttribDivisor(4 + i, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(16));
    glVertexAttribDivisor(8, 1);
    for (int i = 0; i < 3; ++i) {
      glEnableVertexAttribArray(9 + i);
      glVertexAttribPointer(9 + i, 3, GL_FLOAT, GL_FALSE, stride, at(20 + 3 * i));
      glVertexAttribDivisor(9 + i, 1);
    }
    int textured = k.texture ? 1 : 0;
    if (textured != bound) glUseProgram(meshPrograms_[bound = textured]);
    const Uniforms::Mesh& u = u_->mesh[textured];
    if (k.texture) glBindTexture(GL_TEXTURE_2D, k.texture);
    glUniform2fv(u.texScale, 1, glm::value_ptr(k.texScale));
    glUniform1i(u.unlit, k.unlit ? 1 : 0);
    glUniform3fv(u.emission, 1, glm::value_ptr(k.emission));
    if (!k.mesh->hasColors) glVertexAttrib4f(3, 1, 1, 1, 1);
    // The game's meshes wind clockwise seen from outside, and stay clockwise on screen through the
    // view and projection; a mirrored object turns them round.
    if (k.doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      glFrontFace(k.mirrored ? GL_CCW : GL_CW);
    }
    glDrawElementsInstanced(GL_TRIANGLES, k.mesh->count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(d.count));
    pendingTriangles_ += static_cast<size_t>(k.mesh->count / 3) * d.count;
    if (pendingTriangles_ >= kFlushTriangles) {
      glFlush();
      pendingTriangles_ = 0;
    }
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(d.count);
  };
  if (cam->clearFlags == CameraClear::Skybox) {
    DrawSky(viewProj, light && light->enabled() ? SkyDome::TowardSun(lightDir) : Vec3(0), lightColor);
    glUseProgram(meshPrograms_[bound]);
  }
  for (size_t i = 0; i < opaqueDraws; ++i) drawBatch(draws[i]);
  // Water after what stands in it, so the depth test leaves out what the scenery hides.
  if (DrawWater(cam, viewProj, frustum, camPos, lightDir, lightColor)) bound = -1;
  if (opaqueDraws < draws.size()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (size_t i = opaqueDraws; i < draws.size(); ++i) drawBatch(draws[i]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
}

namespace {

float Smooth(float from, float to, float x) {
  float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The red and green of a picture at `uv`, filtered between its four nearest texels, wrapping.
Vec2 SampleRedGreen(const TextureImage& img, Vec2 uv) {
  float x = (uv.x - std::floor(uv.x)) * img.width - 0.5f, y = (uv.y - std::floor(uv.y)) * img.height - 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) {
    i = (i % img.width + img.width) % img.width;
    j = (j % img.height + img.height) % img.height;
    const uint8_t* p = &img.rgba[(static_cast<size_t>(j) * img.width + i) * 4];
    return Vec2(p[0], p[1]) / 255.0f;
  };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx),
                  fy);
}

}  // namespace

void RendererGl::DrawSky(const Mat4& viewProj, Vec3 towardSun, Vec3 sunColor) {
  const Mat4 invViewProj = glm::inverse(viewProj);
  const bool sun = RenderSettings::sunDisc && towardSun != Vec3(0);
  const float cover = std::clamp(RenderSettings::clouds, 0.0f, 1.0f);
  const TextureImage* clouds = cover > 0 ? TextureLibrary::Get("sky_clouds") : nullptr;
  const int kind = RenderSettings::night ? 2 : clouds ? 1 : 0;
  // A grid over the screen; a cell whose corners all look below kSkyFloor would be drawn in the
  // clear's colour, so it is left out. The sky goes first, under everything, with no depth test and
  // no blending: llvmpipe then shades it on its cheapest path, which costs less than testing each
  // sky fragment against what was drawn before it.
  const int rows = clouds ? kCloudSkyRows : kSkyRows, cols = clouds ? kCloudSkyCols : kSkyCols;
  // The clouds drift with game time, so they stand still while the game is paused; where the sun
  // stands picks each scene's own part of the cloud picture.
  const float drift = static_cast<float>(std::fmod(Time::timeAsDouble() * 0.0015, 1.0));
  const Vec2 offset(drift + towardSun.x * 3.1f, drift * 0.4f + towardSun.z * 1.7f);
  // More cover lowers the thickness at which a cloud begins.
  const float from = 0.72f - 0.42f * cover;
  struct Corner {
    float x, y, u, v, cloud, lit;
  };
  std::vector<Corner> corners(static_cast<size_t>((rows + 1) * (cols + 1)));
  std::vector<float> dirY(corners.size());
  for (int i = 0; i <= rows; ++i)
    for (int j = 0; j <= cols; ++j) {
      float x = -1 + 2.0f * j / cols, y = -1 + 2.0f * i / rows;
      Vec4 a = invViewProj * Vec4(x, y, -1, 1), b = invViewProj * Vec4(x, y, 1, 1);
      Vec3 dir = glm::normalize(Vec3(b) / b.w - Vec3(a) / a.w);
      // Where the view meets a plane high over the place; the added 0.12 keeps the horizon finite.
      Vec2 uv = Vec2(dir.x, dir.z) / (std::max(dir.y, 0.0f) + 0.12f) * 0.3f + offset;
      size_t k = static_cast<size_t>(i * (cols + 1) + j);
      Corner& c = corners[k];
      c = {x, y, uv.x, uv.y, 0, 0};
      if (clouds && dir.y > 0.01f) {
        Vec2 t = SampleRedGreen(*clouds, uv);
        c.cloud = Smooth(from, from + 0.16f, t.x) * Smooth(0.01f, 0.22f, dir.y);
        c.lit = t.y;
      }
      dirY[k] = dir.y;
    }
  std::vector<uint32_t> cells;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      uint32_t a = static_cast<uint32_t>(i * (cols + 1) + j), b = a + 1, c = a + cols + 1, d = c + 1;
      float top = std::max({dirY[a], dirY[b], dirY[c], dirY[d]});
      if (top < kSkyFloor - 0.005f) continue;  // a margin for the GPU's rounding
      cells.insert(cells.end(), {a, b, d, a, d, c});
    }
  if (cells.empty()) return;
  glBindVertexArray(emptyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, cells.size() * sizeof(uint32_t), cells.data(), GL_STREAM_DRAW);
  for (int attr = 0; attr < 3; ++attr) {
    glEnableVertexAttribArray(attr);
    glVertexAttribPointer(attr, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<void*>(attr * 2 * sizeof(float)));
  }
  glDisable(GL_CULL_FACE);
  const Uniforms::Sky& u = u_->sky[kind];
  glUseProgram(skyPrograms_[kind]);
  const Vec3 top = RenderSettings::skyTopColor, horizon = RenderSettings::skyHorizonColor;
  glUniformMatrix4fv(u.inv, 1, GL_FALSE, glm::value_ptr(invViewProj));
  glUniform3fv(u.top, 1, glm::value_ptr(top));
  glUniform3fv(u.horizon, 1, glm::value_ptr(horizon));
  glUniform3fv(u.sunDir, 1, glm::value_ptr(sun ? towardSun : Vec3(0, 1, 0)));
  // The moon lights the haze round it far less than the sun.
  Vec3 glow = sun ? sunColor * (RenderSettings::night ? 0.12f : 0.5f) : Vec3(0);
  glUniform3fv(u.glow, 1, glm::value_ptr(glow));
  // By day the clouds are the sky's horizon whitened and tinted by the sun; at night dim shapes that
  // only hide the stars.
  Vec3 lit = RenderSettings::night
                 ? glm::mix(top, horizon, 0.4f)
                 : glm::mix(horizon, Vec3(1), 0.6f) * (sun ? 0.85f + 0.15f * sunColor : Vec3(1));
  Vec3 shade = RenderSettings::night ? top * 1.4f : glm::mix(top, horizon, 0.55f) * 0.92f;
  glUniform3fv(u.cloudLit, 1, glm::value_ptr(lit));
  glUniform3fv(u.cloudShade, 1, glm::value_ptr(shade));
  if (kind == 2) {
    glUniform1i(u.stars, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId("sky_stars"));
  }
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cells.size()), GL_UNSIGNED_INT, nullptr);
  // The disc goes over the sky and under everything else, blended only over its own few pixels.
  Vec4 rect;
  if (sun && SkyDome::DiscRect(viewProj, towardSun, RenderSettings::night ? 2.2f : 3.2f, &rect)) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(quadProgram_);
    glUniform1i(u_->quadTex, 0);
    glBindVertexArray(quadVao_);
    Vec3 tint = RenderSettings::night ? Vec3(0.92f, 0.94f, 1.0f)
                                      : glm::min(Vec3(1), glm::mix(Vec3(1), sunColor, 0.35f) * 1.15f);
    DrawQuad(rect, TextureId("sun_disc"), Vec4(tint, 1));
    glDisable(GL_BLEND);
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

bool RendererGl::DrawWater(Camera* cam, const Mat4& viewProj, const Frustum& frustum, Vec3 camPos,
                           Vec3 lightDir, Vec3 lightColor) {
  bool drew = false;
  for (WaterSurface* w : FindObjectsOfType<WaterSurface>()) {
    if (!w->enabled() || !w->mesh || !cam->DrawsLayer(w->gameObject()->layer)) continue;
    GpuMesh* g = Upload(w->mesh);
    g->lastUsed = frame_;
    if (g->count == 0) continue;
    Mat4 model = w->transform()->localToWorldMatrix();
    float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    // The waves lift the surface a little above and below its flat grid.
    if (!frustum.Sees(Vec3(model * Vec4(g->center, 1)), g->radius * scale + w->waveHeight)) {
      ++stats_.culled;
      continue;
    }
    if (!drew) {
      glUseProgram(waterProgram_);
      const Uniforms::Water& u = u_->water;
      glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform3fv(u.skyColor, 1, glm::value_ptr(RenderSettings::skyHorizonColor));
      glUniform3fv(u.skyTop, 1, glm::value_ptr(RenderSettings::skyTopColor));
      glUniform3fv(u.lightDir, 1, glm::value_ptr(lightDir));
      glUniform3fv(u.lightColor, 1, glm::value_ptr(lightColor));
      glUniform3fv(u.ambient, 1, glm::value_ptr(RenderSettings::ambientColor));
      glUniform3fv(u.camPos, 1, glm::value_ptr(camPos));
      glUniform1i(u.fog, RenderSettings::fog ? 1 : 0);
      glUniform2f(u.fogRange, RenderSettings::fogStart, RenderSettings::fogEnd);
      glUniform3fv(u.fogColor, 1, glm::value_ptr(RenderSettings::fogColor));
      glUniform1i(u.tex, 0);
      glBindTexture(GL_TEXTURE_2D, TextureId("water_ripples"));
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      glFrontFace(GL_CW);
      drew = true;
    }
    const Uniforms::Water& u = u_->water;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    // The phase wraps where every wave and the ripples' scroll come round together often enough to hide
    // it, keeping the float precise in a long session.
    glUniform1f(u.phase, static_cast<float>(std::fmod(w->phase(), 6283.1853)));
    glUniform3f(u.wave, w->waveHeight, std::max(w->waveLength, 0.5f), std::max(w->rippleTile, 0.5f));
    glUniform3fv(u.deep, 1, glm::value_ptr(w->deepColor));
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    pendingTriangles_ += static_cast<size_t>(g->count / 3);
    ++stats_.drawCalls;
    ++stats_.instances;
  }
  return drew;
}

void RendererGl::DrawQuad(Vec4 r, unsigned texture, Vec4 color) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform4f(u_->quadRect, r.x, r.y, r.z, r.w);
  glUniform4fv(u_->quadColor, 1, glm::value_ptr(color));
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void RendererGl::DrawOverlays(std::vector<ScreenOverlay*> overlays, int width, int height) {
  if (overlays.empty()) return;
  std::stable_sort(overlays.begin(), overlays.end(), [](auto* a, auto* b) { return a->order < b->order; });
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(quadProgram_);
  glUniform1i(u_->quadTex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(quadVao_);
  unsigned white = TextureId("white");
  for (ScreenOverlay* o : overlays) {
    unsigned tex = TextureId(o->texture);
    if (!tex) tex = white;
    Vec4 rect{-1, -1, 2, 2};
    if (o->preserveAspect && width > height) {
      float side = static_cast<float>(height) / width * 2;  // the square's width in NDC
      float left = -side * 0.5f;
      // Solid bars need no blending: a software rasterizer pays for every blended pixel.
      bool solid = o->barColor.w >= 0.999f;
      if (solid) glDisable(GL_BLEND);
      DrawQuad({-1, -1, left + 1, 2}, white, o->barColor);
      DrawQuad({left + side, -1, 1 - (left + side), 2}, white, o->barColor);
      if (solid) glEnable(GL_BLEND);
      rect = {left, -1, side, 2};
    }
    if (o->texture.empty() || !DrawOverlayCells(o->texture, tex, rect, o->color))
      DrawQuad(rect, tex, o->color);
    glUseProgram(quadProgram_);
    glBindVertexArray(quadVao_);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

bool RendererGl::DrawOverlayCells(const std::string& name, unsigned tex, Vec4 rect, Vec4 color) {
  // Which cells of the picture are clear (nothing to draw), solid (drawn without blending) or in
  // between, worked out once per picture: a scope's clear middle then costs no pixels at all.
  const TextureImage* img = TextureLibrary::Get(name);
  if (!img || img->width < kOverlayCells || img->height < kOverlayCells) return false;
  if (overlayCellsGeneration_ != TextureLibrary::generation()) {
    overlayCells_.clear();
    overlayCellsGeneration_ = TextureLibrary::generation();
  }
  auto [it, fresh] = overlayCells_.try_emplace(name);
  std::vector<uint8_t>& kind = it->second;  // 0 clear, 1 solid, 2 blended
  if (fresh) {
    kind.assign(kOverlayCells * kOverlayCells, 0);
    for (int j = 0; j < kOverlayCells; ++j)
      for (int i = 0; i < kOverlayCells; ++i) {
        bool any = false, all = true;
        for (int y = j * img->height / kOverlayCells; y < (j + 1) * img->height / kOverlayCells; ++y)
          for (int x = i * img->width / kOverlayCells; x < (i + 1) * img->width / kOverlayCells; ++x) {
            uint8_t a = img->rgba[(static_cast<size_t>(y) * img->width + x) * 4 + 3];
            any = any || a > 0;
            all = all && a == 255;
          }
        kind[j * kOverlayCells + i] = !any ? 0 : all ? 1 : 2;
      }
  }
  std::vector<float> solid, blended;
  for (int j = 0; j < kOverlayCells; ++j)
    for (int i = 0; i < kOverlayCells; ++i) {
      uint8_t k = kind[j * kOverlayCells + i];
      if (k == 0) continue;
      float u0 = static_cast<float>(i) / kOverlayCells, u1 = static_cast<float>(i + 1) / kOverlayCells;
      float v0 = static_cast<float>(j) / kOverlayCells, v1 = static_cast<float>(j + 1) / kOverlayCells;
      // The picture's first row is the top of the screen.
      float x0 = rect.x + rect.z * u0, x1 = rect.x + rect.z * u1;
      float y0 = rect.y + rect.w * (1 - v0), y1 = rect.y + rect.w * (1 - v1);
      std::vector<float>& out = (k == 1 && color.w >= 0.999f) ? solid : blended;
      out.insert(out.end(), {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1,
                             x0, y0, u0, v0, x1, y1, u1, v1, x0, y1, u0, v1});
    }
  glUseProgram(cellsProgram_);
  glUniform1i(u_->cellsTex, 0);
  glUniform4fv(u_->cellsColor, 1, glm::value_ptr(color));
  glBindTexture(GL_TEXTURE_2D, tex);
  glBindVertexArray(cellsVao_);
  glBindBuffer(GL_ARRAY_BUFFER, cellsVbo_);
  std::vector<float> all(solid);
  all.insert(all.end(), blended.begin(), blended.end());
  glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(float), all.data(), GL_STREAM_DRAW);
  if (!solid.empty()) {
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(solid.size() / 4));
    glEnable(GL_BLEND);
  }
  if (!blended.empty())
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(solid.size() / 4),
                 static_cast<GLsizei>(blended.size() / 4));
  return true;
}

bool RendererGl::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const {
  if (width <= 0 || height <= 0) return false;
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows run from the bottom.
  size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &rgba[y * row];
    uint8_t* b = &rgba[(height - 1 - y) * row];
    std::copy(a, a + row, tmp.begin());
    std::copy(b, b + row, a);
    std::copy(tmp.begin(), tmp.end(), b);
  }
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return glGetError() == GL_NO_ERROR;
}

}  // namespace ls
