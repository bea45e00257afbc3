// Triangle meshes built in code, and (through the includes) the materials, renderers, cameras and
// lights that the front end draws. All of it is plain data: headless runs build it and never draw it.
#pragma once

#include <cstdint>
#include <memory>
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

  // A coarser form of the mesh for when it covers few pixels: `error` is how far (in the mesh's own
  // units) its surface strays from the full mesh's at most.
  struct Lod {
    std::shared_ptr<Mesh> mesh;
    float error = 0;
  };
  // Coarser forms, finest first. The primitive builders fill these in; Touch() drops them, so call it
  // after editing a built mesh's vertices even before it is first drawn.
  std::vector<Lod> lods;
  // Worst error on screen a coarser form may show, in pixels.
  static constexpr float kLodPixelError = 1.0f;
  // The coarsest form whose error stays within kLodPixelError where one mesh unit spans
  // `pixelsPerUnit` pixels; null when only the full mesh will do.
  const Lod* LodFor(float pixelsPerUnit) const;

  void Touch() {
    ++version;
    lods.clear();
  }
  size_t vertexCount() const { return positions.size(); }
  // Bounds in local space.
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  // Appends `other` transformed by `m`.
  void Append(const Mesh& other, const Mat4& m, Vec4 color = Vec4(-1));
  void RecalculateNormals();
};

}  // namespace ls
