// Light worked out once when a scene is built: sun shadows, ambient occlusion and lamps written
// into the vertex colours of static meshes, which then draw unlit and cost nothing per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;

class LightBaker {
 public:
  // `indexed`: rays look only at the boxes filed in the ground cells they pass over. Off, every ray is
  // tested against every box; both give the same light bit for bit (the index only skips boxes a
  // ray's quick refusal would turn down), so the plain form is what the index is checked against.
  explicit LightBaker(bool indexed = true) : indexed_(indexed) {}

  // A lamp that lights what it sees within `range` metres.
  struct Lamp {
    Vec3 position{0};
    Vec3 color{1};
    float range = 12;
  };
  struct Sky {
    Vec3 sunDirection{0, -1, 0};  // the way the sunlight travels
    Vec3 sunColor{1};             // colour times intensity; zero for no sun
    Vec3 ambient{0.4f};
    std::vector<Lamp> lamps;
  };

  // Something that casts shadows: a box `min`..`max` in its own space, placed by `localToWorld`.
  void AddBox(const Mat4& localToWorld, Vec3 min, Vec3 max);
  size_t occluders() const { return boxes_.size(); }

  // 1 where the sun reaches `point` (on a surface facing `normal`), 0 in shadow.
  float SunVisibility(Vec3 point, Vec3 normal, Vec3 sunDirection) const;
  // 0 in the open, up to 1 where nearby surfaces close in around the point.
  float Occlusion(Vec3 point, Vec3 normal) const;

  // Replaces each vertex colour of `mesh` (positions and normals in the same space as the boxes;
  // a missing colour counts as white) with that colour lit: the same sun and sky light the renderer
  // would give it, shadowed and occluded. Same input, same colours, bit for bit.
  void Bake(Mesh& mesh, const Sky& sky) const;

  // What the baked light does to something lit that stands at `point` (a figure's middle, a deck): the
  // factor on its colour that turns the renderer's open-sun light into the light of that spot, shadowed,
  // occluded and lit by the lamps. 1 in the open; a fraction in shade; lamps may raise it up to kMaxTint.
  Vec3 TintAt(Vec3 point, const Sky& sky) const;
  static constexpr float kMaxTint = 3.0f;

  // How far ambient occlusion looks for surfaces around a point.
  static constexpr float kOcclusionRadius = 2.5f;
  // How far a shadow is cast.
  static constexpr float kShadowReach = 160.0f;

 private:
  struct Box {
    Mat4 toLocal;
    Vec3 min, max;
    Vec3 center;
    float radius;
    Vec3 worldMin, worldMax;  // the axis-aligned bounds of the placed box, a little wider
  };
  // The nearest entry distance of the ray into a box it starts outside of, within `reach`; negative
  // when it misses.
  float Hit(const Box& b, Vec3 from, Vec3 dir, float reach) const;
  bool Blocked(Vec3 from, Vec3 dir, float reach) const;
  // Calls `visit(index)` for every box filed in a ground cell that the segment's footprint (widened
  // by `widen` metres) crosses, once each, until it returns true.
  // Returns whether a visit returned true.
  template <typename Visit>
  bool ForCellsAlong(Vec3 from, Vec3 to, float widen, Visit&& visit) const;
  void BuildIndex() const;

  std::vector<Box> boxes_;
  bool indexed_;
  // The ground (x, z) cut into square cells, each listing the boxes whose bounding circle reaches it.
  // Built on the first query after boxes were added: queries are not for concurrent use.
  mutable bool indexReady_ = false;
  mutable float cellSize_ = 4, originX_ = 0, originZ_ = 0;
  mutable int cellsX_ = 0, cellsZ_ = 0;
  mutable std::vector<std::vector<uint32_t>> cells_;
  // Per box, the query that last visited it, so a box filed in many cells is tested once a query.
  mutable std::vector<uint32_t> seen_;
  mutable uint32_t query_ = 0;
};

}  // namespace ls
