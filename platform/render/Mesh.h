// Triangle meshes built in code, and the materials, renderers, cameras and lights that the front end
// draws. All of it is plain data: headless runs build it and never draw it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec4> colors;  // optional, per vertex
  std::vector<uint32_t> indices;
  // Bumped on every change so the front end re-uploads.
  uint64_t version = 1;

  void Touch() { ++version; }
  size_t vertexCount() const { return positions.size(); }
  // Bounds in local space.
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  // Appends `other` transformed by `m`.
  void Append(const Mesh& other, const Mat4& m, Vec4 color = Vec4(-1));
  void RecalculateNormals();
};

// Primitive builders, each centred on the origin unless noted.
namespace meshes {
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1));
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 12);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 10);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
// In the x-z plane, facing up.
std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10);
// A grid of `cellsX` x `cellsZ` cells with heights from `height(x, z)` in world units.
std::shared_ptr<Mesh> Terrain(float width, float depth, int cellsX, int cellsZ,
                              float (*height)(float, float));
}  // namespace meshes

struct Material {
  Vec4 color{1, 1, 1, 1};
  std::string texture;  // a registered texture name; empty for none
  Vec2 textureScale{1, 1};
  bool unlit = false;
  bool transparent = false;
  Vec3 emission{0, 0, 0};
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  Material material;
  bool castShadows = true;
};

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 2000;
  float depth = 0;                     // cameras draw in increasing depth
  uint32_t cullingMask = 0xffffffffu;  // layers drawn
  CameraClear clearFlags = CameraClear::Skybox;
  Vec4 backgroundColor{0.45f, 0.6f, 0.8f, 1};
  Vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the screen

  // The enabled, active camera tagged "MainCamera", else the first enabled active camera.
  static Camera* main();
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // The world ray through a viewport point (0..1, 0..1 from the bottom left), as origin and direction.
  void ViewportPointToRay(Vec2 viewportPoint, float aspect, Vec3& origin, Vec3& direction) const;
};

enum class LightType { Directional };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Vec3 color{1, 0.97f, 0.9f};
  float intensity = 1;
};

// Scene-wide look, reset by every scene builder that wants another.
struct RenderSettings {
  static Vec3 ambientColor;
  static bool fog;
  static Vec3 fogColor;
  static float fogStart;
  static float fogEnd;
  static Vec3 skyTopColor;
  static Vec3 skyHorizonColor;
  static void Reset();
};

}  // namespace ls
