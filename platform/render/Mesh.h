// Triangle meshes built in code, and (through the includes) the materials, renderers, cameras and
// lights that the front end draws. All of it is plain data: headless runs build it and never draw it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/TextureLibrary.h"

namespace ls {

// The front end uploads a mesh once and again whenever its version moves.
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

}  // namespace ls
