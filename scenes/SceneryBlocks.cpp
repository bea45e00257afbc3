// Scenery pieces for the mission places.
#include "scenes/SceneryBlocks.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BakedLamp.h"
#include "platform/render/Mesh.h"
#include "platform/render/WaterSurface.h"
#include "play/Xorshift.h"
#include "scenes/SceneryMerge.h"
#include "state/GameLayers.h"

namespace ls {

// Builds static scenery as child objects of a given parent, with positions local to it. Except for
// water, what is drawn goes through MeshPiece, which sets mesh, colour and turn; the callers then
// add a texture, a box collider or further pieces. Large boxes and the ground are split into cells
// so that SceneryMerge has vertices to bake light into. The pieces have to exist before
// SceneryMerge::Merge runs: it copies their meshes, switches their renderers off, and leaves
// glowing ones drawing for themselves.
GameObject* SceneryBlocks::MeshPiece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                                     Vec3 position, Vec4 color, float yaw, Surface surface) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = position;
  g->transform()->localRotation = math::Euler(0, yaw, 0);
  auto* mr = g->AddComponent<MeshRenderer>();
  mr->mesh = std::move(mesh);
  mr->material.color = color;
  // The tile is in metres and the scale is its inverse: a tile of 2.4 gives about 0.42 repeats a
  // metre. Without a texture the material's defaults stay.
  if (surface.texture) {
    mr->material.texture = surface.texture;
    mr->material.textureScale = Vec2(1 / surface.tile);
  }
  return g;
}

// An empty Surface has a null texture, so the piece keeps its plain colour.
GameObject* SceneryBlocks::MeshPiece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                                     Vec3 position, Vec4 color, float yaw) {
  return MeshPiece(parent, name, std::move(mesh), position, color, yaw, Surface{});
}

// Each call adds one more collider, whose size and centre are free of the drawn mesh.
void SceneryBlocks::Solid(GameObject* piece, Vec3 size, Vec3 center) {
  auto* box = piece->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
}

// The whole name has to match, not just its start: "Crate" wears planks, "Crate2" nothing.
// Renaming a block can therefore change its look.
SceneryBlocks::Surface SceneryBlocks::SurfaceOf(const std::string& name) {
  static const std::pair<const char*, Surface> kTable[] = {
      {"Container", {"surface_corrugated", 2.4f}},
      {"RollerDoor", {"surface_corrugated", 1.6f}},
      {"Crate", {"surface_planks", 1.2f}},
      {"Stall", {"surface_planks", 1.5f}},
      {"CanyonWall", {"surface_rock", 7}},
      {"Rock", {"surface_rock", 7}},
      {"Perch", {"surface_paving", 6}},
      {"QuayEdge", {"surface_paving", 6}},
      {"DamWall", {"surface_paving", 8}},
      {"DamWalk", {"surface_paving", 6}},
      {"Station", {"surface_brick", 4}},
      {"Wall", {"surface_adobe", 5}},
      {"Road", {"surface_road", 8}},
      {"Street", {"surface_asphalt", 8}},
  };
  for (const auto& [prefix, surface] : kTable)
    if (name == prefix) return surface;
  return {};
}

// `position` is the middle of the box, so callers that think in ground points add half the height
// first. The collider is sized in the piece's own space and turns with `yaw`.
GameObject* SceneryBlocks::Block(Transform* parent, const std::string& name, Vec3 position, Vec3 size,
                                 Vec4 color, float yaw, bool solid) {
  GameObject* g =
      MeshPiece(parent, name, meshes::TiledBox(size, SceneryMerge::kBakeCell), position, color, yaw);
  // The name picks the texture. Merge groups by texture and scale, so neighbouring blocks with the
  // same surface end up in one mesh.
  if (Surface s = SurfaceOf(name); s.texture) {
    auto* r = g->GetComponent<MeshRenderer>();
    r->material.texture = s.texture;
    r->material.textureScale = Vec2(1 / s.tile);
  }
  if (solid) g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

GameObject* SceneryBlocks::Column(Transform* parent, const std::string& name, Vec3 position, float radius,
                                  float height, Vec4 color, bool solid) {
  GameObject* g = MeshPiece(parent, name, meshes::Cylinder(radius, height, 10), position, color);
  // A square box stands in for the round shape: its flat sides lie at 0.8 of the radius and its
  // corners at about 1.13. A radius of 0.18 gives a box 0.288 wide.
  if (solid) g->AddComponent<BoxCollider>()->SetSize(Vec3(radius * 1.6f, height, radius * 1.6f));
  return g;
}

namespace {

// Grid lines from -half to half: fine over the span the player looks across, where shadows fall and
// are seen, then wider and wider cells out to the edge, where the fog takes over.
std::vector<float> GroundLines(float half, float fineFrom, float fineTo) {
  // The lines must come out ascending, which needs -half <= fineFrom and fineTo <= half. With
  // Ground's spans that means a size of at least 192.
  std::vector<float> out;
  const float cell = SceneryMerge::kBakeCell;
  float step = cell;
  // Walks outward from the fine span, so these lines come in falling order and are reversed below.
  // From -48 the lines are -48, -53, -61, -73.8: cells of 5, 8 and 12.8 m. The edge itself is
  // added last, whatever the step.
  for (float x = fineFrom; x > -half; x -= step, step *= 1.6f) out.push_back(x);
  out.push_back(-half);
  std::reverse(out.begin(), out.end());
  // fineFrom is already in and fineTo comes from the next loop, so neither is doubled. From -48 to
  // 48 the last line here is 47, which leaves one narrow cell of 1 m.
  for (float x = fineFrom + cell; x < fineTo; x += cell) out.push_back(x);
  step = cell;
  for (float x = fineTo; x < half; x += step, step *= 1.6f) out.push_back(x);
  out.push_back(half);
  return out;
}

}  // namespace

GameObject* SceneryBlocks::Ground(Transform* parent, float size, Vec4 color, const char* surface,
                                  float tile) {
  float half = size * 0.5f;
  // Only the top is ever seen; the collider is the whole slab.
  auto mesh = meshes::GridPlane(GroundLines(half, -48, 48), GroundLines(half, -12, 96));
  // "Ground" is not in the surface table; the caller's texture is set by hand below.
  GameObject* g = MeshPiece(parent, "Ground", mesh, Vec3(0), color);
  auto* r = g->GetComponent<MeshRenderer>();
  r->material.texture = surface;
  r->material.textureScale = Vec2(1 / tile);
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(Vec3(size, 1, size));
  // The slab is 1 m thick, so this puts its top at y = 0, level with the drawn plane.
  box->SetCenter(Vec3(0, -0.5f, 0));
  return g;
}

// `position` is the point on the ground under the crate.
void SceneryBlocks::Crate(Transform* parent, Vec3 position, float size, float yaw) {
  Block(parent, "Crate", position + Vec3(0, size * 0.5f, 0), Vec3(size), {0.55f, 0.4f, 0.22f, 1}, yaw);
}

// The sizes follow from `height`: for 5 m the trunk reaches from 0 to 2 m and the stretched crown
// from 1.15 to 5.05 m, so they overlap. Only the trunk has a collider.
void SceneryBlocks::Tree(Transform* parent, Vec3 position, float height, Vec4 leaves) {
  GameObject* t = GameObject::Create("Tree", parent);
  t->transform()->localPosition = position;
  Column(t->transform(), "Trunk", Vec3(0, height * 0.2f, 0), 0.18f, height * 0.4f, {0.36f, 0.25f, 0.15f, 1});
  GameObject* crown = MeshPiece(t->transform(), "Crown", meshes::Sphere(height * 0.3f, 8, 6),
                                Vec3(0, height * 0.62f, 0), leaves);
  crown->transform()->localScale = Vec3(1, 1.3f, 1);
}

void SceneryBlocks::Building(Transform* parent, Vec3 position, Vec3 size, Vec4 color, float yaw,
                             const char* surface) {
  GameObject* b = Block(parent, "Building", position + Vec3(0, size.y * 0.5f, 0), size, color, yaw);
  auto* r = b->GetComponent<MeshRenderer>();
  r->material.texture = surface;
  r->material.textureScale = Vec2(0.25f);
  // A band of glazing on each floor (panes between light frames) and a parapet around the roof in the
  // building's own surface.
  Vec4 frame(color.r * 0.8f, color.g * 0.8f, color.b * 0.82f, 1);
  // Floors are 3.2 m apart: a 10 m building gets bands at 2.5, 5.7 and 8.9 m, one of 3.5 m or less
  // gets none. LitWindows repeats these numbers, so change both together.
  for (float y = 2.5f; y < size.y - 1; y += 3.2f) {
    // The band stands 2 cm proud of each wall, so the two faces don't fight for the same depth.
    // Its height is taken from the body's middle, hence the half height subtracted.
    GameObject* band =
        MeshPiece(b->transform(), "Windows",
                  meshes::TiledBox(Vec3(size.x + 0.04f, 1.1f, size.z + 0.04f), SceneryMerge::kBakeCell),
                  Vec3(0, y - size.y * 0.5f, 0), frame);
    auto* glazing = band->GetComponent<MeshRenderer>();
    glazing->material.texture = "surface_glazing";
    glazing->material.textureScale = Vec2(1 / 2.4f);
  }
  GameObject* parapet =
      MeshPiece(b->transform(), "Parapet",
                meshes::TiledBox(Vec3(size.x + 0.3f, 0.5f, size.z + 0.3f), SceneryMerge::kBakeCell),
                Vec3(0, size.y * 0.5f + 0.25f, 0), color * 0.8f);
  // Copying the whole material also brings the body's colour, so the darker one has to be set
  // after it.
  parapet->GetComponent<MeshRenderer>()->material = r->material;
  parapet->GetComponent<MeshRenderer>()->material.color = color * 0.8f;
}

void SceneryBlocks::LampPost(Transform* parent, Vec3 position, float height, bool lit) {
  GameObject* post = GameObject::Create("LampPost", parent);
  post->transform()->localPosition = position;
  // Thin and without a collider: it never hides an enemy or stops a round.
  Column(post->transform(), "Pole", Vec3(0, height * 0.5f, 0), 0.09f, height, {0.22f, 0.23f, 0.25f, 1},
         false);
  MeshPiece(post->transform(), "Arm", meshes::Box(Vec3(0.1f, 0.1f, 0.9f)), Vec3(0, height, -0.4f),
            {0.22f, 0.23f, 0.25f, 1});
  GameObject* head = MeshPiece(post->transform(), "LampHead", meshes::Box(Vec3(0.35f, 0.18f, 0.5f)),
                               Vec3(0, height - 0.12f, -0.8f), {0.3f, 0.3f, 0.28f, 1});
  // An unlit head has no emission and merges with the other scenery.
  if (!lit) return;
  auto* r = head->GetComponent<MeshRenderer>();
  r->material.color = {1, 0.85f, 0.55f, 1};
  r->material.emission = {0.9f, 0.7f, 0.4f};
  GameObject* glow = GameObject::Create("Light", head->transform());
  // Below the head, whose own box Merge also gives the baker, so the light starts outside that
  // box.
  glow->transform()->localPosition = Vec3(0, -0.4f, 0);
  auto* lamp = glow->AddComponent<BakedLamp>();
  lamp->color = {2.2f, 1.6f, 0.9f};
  lamp->range = 18;
}

// No yaw is taken, so the panes fit a building placed with yaw 0.
void SceneryBlocks::LitWindows(Transform* parent, Vec3 position, Vec3 size, uint32_t seed) {
  Xorshift rng(seed);
  Vec4 pane(1, 0.82f, 0.5f, 1);
  for (float y = 2.5f; y < size.y - 1; y += 3.2f)
    for (float x = -size.x * 0.5f + 1.5f; x < size.x * 0.5f - 1; x += 2.4f) {
      // One number is drawn for each slot, lit or not, so the same seed and size give the same
      // windows. A 10 m wide face has four slots a floor, at -3.5, -1.1, 1.3 and 3.7.
      if (rng.Random() > 0.4f) continue;
      // The pane's back lies 2 cm before the wall, just on the face of Building's window band.
      GameObject* w = MeshPiece(parent, "LitWindow", meshes::Box(Vec3(1.4f, 0.8f, 0.06f)),
                                position + Vec3(x, y, -size.z * 0.5f - 0.05f), pane);
      w->GetComponent<MeshRenderer>()->material.emission = {0.75f, 0.55f, 0.3f};
    }
}

GameObject* SceneryBlocks::Water(Transform* parent, const std::string& name, Vec3 center, Vec2 size,
                                 Vec3 deepColor) {
  GameObject* g = GameObject::Create(name, parent);
  g->layer = GameLayers::Water;
  g->transform()->localPosition = center;
  auto* w = g->AddComponent<WaterSurface>();
  // The player watches from near the parent's origin: the grid is finest there.
  w->mesh = WaterSurface::Grid(size, -Vec2(center.x, center.z));
  w->deepColor = deepColor;
  // A thin slab under the surface, for rays: a round that lands in the water splashes there.
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(Vec3(size.x, 0.2f, size.y));
  // Puts the slab's top level with the still surface.
  box->SetCenter(Vec3(0, -0.1f, 0));
  return g;
}

}  // namespace ls
