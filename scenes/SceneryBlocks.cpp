// Scenery pieces for the mission places.
#include "scenes/SceneryBlocks.h"

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"

namespace ls {

GameObject* SceneryBlocks::MeshPiece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                                     Vec3 position, Vec4 color, float yaw) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = position;
  g->transform()->localRotation = math::Euler(0, yaw, 0);
  auto* mr = g->AddComponent<MeshRenderer>();
  mr->mesh = std::move(mesh);
  mr->material.color = color;
  return g;
}
GameObject* SceneryBlocks::Block(Transform* parent, const std::string& name, Vec3 position, Vec3 size,
                                 Vec4 color, float yaw, bool solid) {
  GameObject* g = MeshPiece(parent, name, meshes::Box(size), position, color, yaw);
  if (solid) g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

GameObject* SceneryBlocks::Column(Transform* parent, const std::string& name, Vec3 position, float radius,
                                  float height, Vec4 color, bool solid) {
  GameObject* g = MeshPiece(parent, name, meshes::Cylinder(radius, height, 10), position, color);
  if (solid) g->AddComponent<BoxCollider>()->SetSize(Vec3(radius * 1.6f, height, radius * 1.6f));
  return g;
}

GameObject* SceneryBlocks::Ground(Transform* parent, float size, Vec4 color) {
  GameObject* g = MeshPiece(parent, "Ground", meshes::Box(Vec3(size, 1, size)), Vec3(0, -0.5f, 0), color);
  g->AddComponent<BoxCollider>()->SetSize(Vec3(size, 1, size));
  return g;
}

void SceneryBlocks::Crate(Transform* parent, Vec3 position, float size, float yaw) {
  Block(parent, "Crate", position + Vec3(0, size * 0.5f, 0), Vec3(size), {0.55f, 0.4f, 0.22f, 1}, yaw);
}

void SceneryBlocks::Tree(Transform* parent, Vec3 position, float height, Vec4 leaves) {
  GameObject* t = GameObject::Create("Tree", parent);
  t->transform()->localPosition = position;
  Column(t->transform(), "Trunk", Vec3(0, height * 0.2f, 0), 0.18f, height * 0.4f, {0.36f, 0.25f, 0.15f, 1});
  GameObject* crown = MeshPiece(t->transform(), "Crown", meshes::Sphere(height * 0.3f, 8, 6),
                                Vec3(0, height * 0.62f, 0), leaves);
  crown->transform()->localScale = Vec3(1, 1.3f, 1);
}

void SceneryBlocks::Building(Transform* parent, Vec3 position, Vec3 size, Vec4 color, float yaw) {
  GameObject* b = Block(parent, "Building", position + Vec3(0, size.y * 0.5f, 0), size, color, yaw);
  // A darker band of windows on each floor and a parapet around the roof.
  Vec4 glass(color.r * 0.35f, color.g * 0.4f, color.b * 0.5f, 1);
  for (float y = 2.5f; y < size.y - 1; y += 3.2f)
    MeshPiece(b->transform(), "Windows", meshes::Box(Vec3(size.x + 0.04f, 1.1f, size.z + 0.04f)),
              Vec3(0, y - size.y * 0.5f, 0), glass);
  MeshPiece(b->transform(), "Parapet", meshes::Box(Vec3(size.x + 0.3f, 0.5f, size.z + 0.3f)),
            Vec3(0, size.y * 0.5f + 0.25f, 0), color * 0.8f);
}

}  // namespace ls
