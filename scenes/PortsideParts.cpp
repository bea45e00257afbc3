// The small pieces Portside's props are made of.
#include "scenes/PortsideParts.h"

#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SceneryMerge.h"

namespace ls {

namespace {

// A triangle facing `n`: the corners go in the order the renderer takes for the outside.
void Tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 n, Vec2 ua, Vec2 ub, Vec2 uc) {
  if (glm::dot(glm::cross(b - a, c - a), n) < 0) {
    std::swap(b, c);
    std::swap(ub, uc);
  }
  uint32_t base = static_cast<uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), {a, b, c});
  m.normals.insert(m.normals.end(), 3, n);
  m.uvs.insert(m.uvs.end(), {ua, ub, uc});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A flat quad a-b-c-d (in order round its edge) facing `n`, uvs in metres along a->b and a->d.
void Face(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  float lu = glm::length(b - a), lv = glm::length(d - a);
  Tri(m, a, b, c, n, Vec2(0), Vec2(lu, 0), Vec2(lu, lv));
  Tri(m, a, c, d, n, Vec2(0), Vec2(lu, lv), Vec2(0, lv));
}

// Everything lit of one colour in a place goes into one mesh under the place's root, one draw call for
// all its windows and lamps. It is kept out of the baked shadows (as see-through pieces are): one
// box round glass spread over the whole place would shadow all of it.
GameObject* Glow(Transform* parent, const Mesh& local, Vec4 color) {
  Transform* root = parent;
  while (root->parent()) root = root->parent();
  MeshRenderer* batch = nullptr;
  for (Transform* c : root->children())
    if (c->gameObject()->name == "LitGlass")
      if (auto* r = c->gameObject()->GetComponent<MeshRenderer>(); r && r->material.color == color) batch = r;
  if (!batch) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "LitGlass";
    GameObject* g = SceneryBlocks::MeshPiece(root, "LitGlass", mesh, Vec3(0), color);
    batch = g->GetComponent<MeshRenderer>();
    batch->material.emission = Vec3(color) * 0.75f;
    batch->material.transparent = true;
  }
  Mat4 toRoot = glm::inverse(root->localToWorldMatrix()) * parent->localToWorldMatrix();
  batch->mesh->Append(local, toRoot);
  return batch->gameObject();
}

}  // namespace

GameObject* PortsideParts::Root(Transform* parent, const char* name, Vec3 position, float yaw) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = position;
  g->transform()->localRotation = math::Euler(0, yaw, 0);
  return g;
}

GameObject* PortsideParts::Piece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                                 Vec3 position, Vec4 color, Skin skin, float yaw) {
  return SceneryBlocks::MeshPiece(parent, name, std::move(mesh), position, color, yaw,
                                  {skin.surface, skin.tile});
}

GameObject* PortsideParts::Box(Transform* parent, const std::string& name, Vec3 position, Vec3 size,
                               Vec4 color, Skin skin, float yaw, bool solid) {
  GameObject* g =
      Piece(parent, name, meshes::TiledBox(size, SceneryMerge::kBakeCell), position, color, skin, yaw);
  if (solid) g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

GameObject* PortsideParts::Strut(Transform* parent, const std::string& name, Vec3 a, Vec3 b, float thickness,
                                 Vec4 color, Skin skin) {
  Vec3 along = b - a;
  float length = glm::length(along);
  GameObject* g =
      Piece(parent, name, meshes::TiledBox(Vec3(thickness, thickness, length), SceneryMerge::kBakeCell),
            (a + b) * 0.5f, color, skin);
  // A beam standing straight up has no forward to look along; give it a sideways up instead.
  Vec3 up = std::abs(along.y) > 0.99f * length ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  if (length > 1e-4f) g->transform()->localRotation = math::LookRotation(along / length, up);
  return g;
}

GameObject* PortsideParts::Post(Transform* parent, const std::string& name, Vec3 base, float radius,
                                float height, Vec4 color, int sides, bool solid) {
  GameObject* g = Piece(parent, name, meshes::Cylinder(radius, height, sides),
                        base + Vec3(0, height * 0.5f, 0), color, kPlain);
  if (solid) g->AddComponent<BoxCollider>()->SetSize(Vec3(radius * 1.6f, height, radius * 1.6f));
  return g;
}

GameObject* PortsideParts::Drum(Transform* parent, const std::string& name, Vec3 position, float radius,
                                float width, Vec4 color, int sides) {
  GameObject* g = Piece(parent, name, meshes::Cylinder(radius, width, sides), position, color, kPlain);
  g->transform()->localRotation = math::Euler(0, 0, 90);
  return g;
}

std::shared_ptr<Mesh> PortsideParts::Prism(const std::vector<Vec2>& outline, float height) {
  auto m = std::make_shared<Mesh>();
  m->name = "Prism";
  Vec2 mid(0);
  for (Vec2 p : outline) mid += p;
  mid /= static_cast<float>(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    Vec2 edge = q - p;
    Vec3 n = glm::normalize(Vec3(edge.y, 0, -edge.x));
    // Outward is away from the middle, whichever way round the outline goes.
    if (glm::dot(Vec2(n.x, n.z), (p + q) * 0.5f - mid) < 0) n = -n;
    Face(*m, Vec3(p.x, 0, p.y), Vec3(q.x, 0, q.y), Vec3(q.x, height, q.y), Vec3(p.x, height, p.y), n);
    Tri(*m, Vec3(mid.x, height, mid.y), Vec3(p.x, height, p.y), Vec3(q.x, height, q.y), Vec3(0, 1, 0), mid, p,
        q);
    Tri(*m, Vec3(mid.x, 0, mid.y), Vec3(p.x, 0, p.y), Vec3(q.x, 0, q.y), Vec3(0, -1, 0), mid, p, q);
  }
  return m;
}

std::shared_ptr<Mesh> PortsideParts::Gable(float length, float width, float rise) {
  auto m = std::make_shared<Mesh>();
  m->name = "Gable";
  float hx = length * 0.5f, hz = width * 0.5f;
  Vec3 ridgeA(-hx, rise, 0), ridgeB(hx, rise, 0);
  for (float side : {-1.0f, 1.0f}) {
    Vec3 n = glm::normalize(Vec3(0, hz, side * rise));
    Face(*m, Vec3(-hx, 0, side * hz), Vec3(hx, 0, side * hz), ridgeB, ridgeA, n);
    Vec3 e(side * hx, 0, 0);
    Tri(*m, e + Vec3(0, 0, -hz), e + Vec3(0, 0, hz), e + Vec3(0, rise, 0), Vec3(side, 0, 0), Vec2(-hz, 0),
        Vec2(hz, 0), Vec2(0, rise));
  }
  return m;
}

GameObject* PortsideParts::Panes(Transform* parent, const std::string& name, const std::vector<Vec3>& centres,
                                 Vec3 pane, Vec4 color, bool lit) {
  auto glass = std::make_shared<Mesh>();
  glass->name = name;
  auto one = meshes::Box(pane);
  for (Vec3 c : centres) glass->Append(*one, glm::translate(Mat4(1), c));
  if (lit) return Glow(parent, *glass, color);
  return SceneryBlocks::MeshPiece(parent, name, glass, Vec3(0), color);
}

GameObject* PortsideParts::Glazing(Transform* parent, const std::string& name,
                                   const std::vector<Vec3>& centres, Vec2 size, Vec3 facing, Vec4 color,
                                   bool lit) {
  auto glass = std::make_shared<Mesh>();
  glass->name = name;
  // Across the pane runs the horizontal at right angles to its facing; up it is the vertical, or z
  // for a pane facing up or down.
  Vec3 up = std::abs(facing.y) > 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Vec3 across = glm::normalize(glm::cross(up, facing)) * (size.x * 0.5f);
  up *= size.y * 0.5f;
  for (Vec3 c : centres)
    Face(*glass, c - across - up, c + across - up, c + across + up, c - across + up, facing);
  GameObject* g = SceneryBlocks::MeshPiece(parent, name, glass, Vec3(0), color);
  if (lit) g->GetComponent<MeshRenderer>()->material.emission = Vec3(color) * 0.75f;
  return g;
}

}  // namespace ls
