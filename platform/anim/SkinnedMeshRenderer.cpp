// Linear blend skinning on the CPU: one matrix per bone per bake, then a weighted sum per vertex.
#include "platform/anim/SkinnedMeshRenderer.h"

#include <cstring>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/render/Mesh.h"

namespace ls {
namespace {
// Bends a mesh to follow its bones. SetBones records where each bone stands relative to the mesh,
// SkinMatrices compares that with the bones' present places, and BakeWith blends the vertices.
// LateUpdate does this into a mesh of its own that the MeshRenderer draws, while Bake fills a mesh
// the caller supplies. The constant here holds a function that turns poseForDrawing back on.
const ProcessState::Part kResetPosing{[] { SkinnedMeshRenderer::poseForDrawing = true; }};
}  // namespace

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& boneTransforms) {
  bones_.clear();
  bindposes_.clear();
  Mat4 rendererToWorld = transform()->localToWorldMatrix();
  for (Transform* b : boneTransforms) {
    bones_.emplace_back(b ? b->gameObject() : nullptr);
    // Takes a vertex from the renderer's space to the bone's as bound. A null bone still fills a
    // slot, so the indices in weights keep their meaning.
    bindposes_.push_back(b ? b->worldToLocalMatrix() * rendererToWorld : Mat4(1));
  }
}

Transform* SkinnedMeshRenderer::bone(size_t i) const {
  if (i >= bones_.size()) return nullptr;
  GameObject* g = bones_[i].get();
  return g ? g->transform() : nullptr;
}

bool SkinnedMeshRenderer::SkinMatrices(std::vector<glm::mat4x3>& skin) const {
  Mat4 worldToRenderer = transform()->worldToLocalMatrix();
  skin.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    GameObject* g = bones_[i].get();
    if (!g) return false;
    // Read from the right: bind pose to bone space, out to the world with the bone's present
    // transform, then back to the renderer's space. If nothing has moved since SetBones, the
    // product is the identity.
    skin[i] = glm::mat4x3(worldToRenderer * g->transform()->localToWorldMatrix() * bindposes_[i]);
  }
  return true;
}

bool SkinnedMeshRenderer::Bake(Mesh& out) const {
  std::vector<glm::mat4x3> skin;
  if (!SkinMatrices(skin)) {
    if (!warned_) Log::Warning("skinning: a bone is gone on " + gameObject()->name);
    warned_ = true;
    return false;
  }
  return BakeWith(skin, out);
}

bool SkinnedMeshRenderer::BakeWith(const std::vector<glm::mat4x3>& skin, Mesh& out) const {
  auto fail = [&](const char* why) {
    if (!warned_) Log::Warning(std::string("skinning: ") + why + " on " + gameObject()->name);
    warned_ = true;
    return false;
  };
  if (!sharedMesh) return fail("no mesh");
  const Mesh& src = *sharedMesh;
  const size_t n = src.positions.size();
  if (weights.size() != n) return fail("weights do not match the vertices");
  const int boneCount = static_cast<int>(skin.size());
  out.positions.resize(n);
  out.normals.resize(src.normals.size() == n ? n : 0);
  const bool hasNormals = !out.normals.empty();
  for (size_t v = 0; v < n; ++v) {
    const BoneWeight& w = weights[v];
    Vec3 p(0), nn(0);
    const Vec4 sp(src.positions[v], 1);
    for (int k = 0; k < 4; ++k) {
      float wk = w.weight[k];
      if (wk == 0) continue;
      int b = w.bone[k];
      // Only slots with a nonzero weight are checked, so an unused slot may hold any index.
      if (b < 0 || b >= boneCount) return fail("a weight names a bone that is not bound");
      p += wk * (skin[b] * sp);
      if (hasNormals) nn += wk * (glm::mat3(skin[b]) * src.normals[v]);
    }
    out.positions[v] = p;
    // Opposing bones can cancel a normal to zero, which cannot be normalised, so the bind normal
    // stands in.
    if (hasNormals) out.normals[v] = glm::length(nn) > 0 ? glm::normalize(nn) : src.normals[v];
  }
  if (out.indices.size() != src.indices.size()) {
    out.indices = src.indices;
    out.uvs = src.uvs;
    out.colors = src.colors;
  }
  out.Touch();
  return true;
}

void SkinnedMeshRenderer::LateUpdate() {
  if (!poseForDrawing) return;
  auto* mr = GetComponent<MeshRenderer>();
  if (!mr || !sharedMesh) return;
  bool fresh = !posed_ || mr->mesh != posed_;
  if (fresh) {
    // Posing a separate mesh leaves sharedMesh in its bind pose, the source for each bake.
    posed_ = std::make_shared<Mesh>();
    posed_->name = sharedMesh->name + " (posed)";
    mr->mesh = posed_;
  }
  std::vector<glm::mat4x3> skin;
  if (!SkinMatrices(skin)) {
    Bake(*posed_);  // logs the gone bone once
    bakedSkin_.clear();
    return;
  }
  // Bit for bit the same matrices give the same vertices: an idle or dead figure costs no bake.
  bool samePose = !fresh && bakedFrom_.lock() == sharedMesh && bakedVersion_ == sharedMesh->version &&
                  skin.size() == bakedSkin_.size() &&
                  std::memcmp(skin.data(), bakedSkin_.data(), skin.size() * sizeof(glm::mat4x3)) == 0;
  if (samePose) return;
  if (BakeWith(skin, *posed_)) {
    bakedSkin_ = std::move(skin);
    bakedFrom_ = sharedMesh;
    bakedVersion_ = sharedMesh->version;
  } else {
    // A failed bake may have written some vertices, so the remembered matrices are dropped and the
    // next frame does not take the pose for finished.
    bakedSkin_.clear();
  }
}

}  // namespace ls
