// The showcase rifle is a handful of boxes and cylinders merged into one mesh: one draw call.
#include "platform/render/WeaponShowcase.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/Turntable.h"

namespace ls {
namespace {

// Builds a small scene of its own, set apart at y = 500: a root holding a camera and a rifle
// model. Create fills the model's renderer with the mesh from RifleMesh, which merges simple
// solids placed by At into one mesh, coloured part by part. At scales first, then rotates, then
// moves, so a part turns about its own centre before it is put in place. After Create returns,
// Turntable alone keeps the model moving.
Mat4 At(Vec3 p, Vec3 eulerDeg = Vec3(0), Vec3 s = Vec3(1)) {
  return glm::translate(Mat4(1), p) * glm::mat4_cast(math::Euler(eulerDeg)) * glm::scale(Mat4(1), s);
}

}  // namespace

std::shared_ptr<Mesh> WeaponShowcase::RifleMesh() {
  auto m = std::make_shared<Mesh>();
  m->name = "ShowcaseRifle";
  const Vec4 metal{0.2f, 0.22f, 0.25f, 1}, dark{0.1f, 0.11f, 0.12f, 1}, wood{0.45f, 0.3f, 0.17f, 1};
  const Vec4 lens{0.35f, 0.6f, 0.85f, 1}, accent{0.96f, 0.63f, 0.17f, 1};
  // Along z: the muzzle at +z, the stock at -z.
  m->Append(*meshes::Box({0.09f, 0.12f, 0.62f}), At({0, 0, 0.05f}), metal);                   // receiver
  m->Append(*meshes::Box({0.07f, 0.16f, 0.42f}), At({0, -0.04f, -0.42f}, {-6, 0, 0}), wood);  // stock
  m->Append(*meshes::Box({0.075f, 0.2f, 0.1f}), At({0, -0.07f, -0.64f}), wood);               // butt
  m->Append(*meshes::Box({0.05f, 0.14f, 0.07f}), At({0, -0.12f, -0.12f}, {18, 0, 0}), dark);  // grip
  m->Append(*meshes::Box({0.06f, 0.16f, 0.09f}), At({0, -0.13f, 0.12f}, {-8, 0, 0}), dark);   // magazine
  // Cylinders stand along y, so 90 degrees about x lays them along z. This one spans z = 0.82 ±
  // 0.475, from 0.345 to 1.295: its rear sits just inside the receiver, which ends at 0.36, and
  // its front inside the muzzle brake.
  m->Append(*meshes::Cylinder(0.018f, 0.95f, 10), At({0, 0.02f, 0.82f}, {90, 0, 0}), dark);   // barrel
  m->Append(*meshes::Cylinder(0.03f, 0.12f, 10), At({0, 0.02f, 1.3f}, {90, 0, 0}), metal);    // muzzle brake
  m->Append(*meshes::Cylinder(0.04f, 0.46f, 12), At({0, 0.13f, 0.05f}, {90, 0, 0}), dark);    // scope tube
  m->Append(*meshes::Cylinder(0.055f, 0.1f, 12), At({0, 0.13f, 0.3f}, {90, 0, 0}), metal);  // objective bell
  m->Append(*meshes::Cylinder(0.05f, 0.012f, 12), At({0, 0.13f, 0.355f}, {90, 0, 0}), lens);  // lens
  m->Append(*meshes::Cylinder(0.02f, 0.06f, 8), At({0, 0.18f, 0.05f}), accent);               // turret
  m->Append(*meshes::Box({0.02f, 0.05f, 0.04f}), At({0, 0.08f, -0.08f}), metal);              // scope mount
  m->Append(*meshes::Box({0.02f, 0.05f, 0.04f}), At({0, 0.08f, 0.18f}), metal);
  m->Append(*meshes::Cylinder(0.01f, 0.32f, 6), At({0.05f, -0.15f, 0.62f}, {0, 0, 12}), dark);  // bipod
  m->Append(*meshes::Cylinder(0.01f, 0.32f, 6), At({-0.05f, -0.15f, 0.62f}, {0, 0, -12}), dark);
  return m;
}

GameObject* WeaponShowcase::Create(Vec4 viewport) {
  // Far from everything else, so no scene object strays into the view.
  const Vec3 origin{0, 500, 0};
  GameObject* root = GameObject::Create("WeaponShowcase");
  GameObject* camGo = GameObject::Create("ShowcaseCamera", root->transform());
  // Placed before LookAt, which aims from the current position: 0.25 up and 2.4 back gives a
  // downward tilt of about 6 degrees.
  camGo->transform()->SetPosition(origin + Vec3(0, 0.25f, -2.4f));
  camGo->transform()->LookAt(origin);
  auto* cam = camGo->AddComponent<Camera>();
  cam->depth = 10;
  cam->clearFlags = CameraClear::DepthOnly;
  cam->cullingMask = 1u << kLayer;
  cam->fieldOfView = 38;
  cam->viewport = viewport;
  GameObject* model = GameObject::Create("ShowcaseRifle", root->transform());
  // Must stay the layer whose bit is in the camera's mask, or the camera skips the rifle.
  model->layer = kLayer;
  model->transform()->SetPosition(origin);
  // Only the starting angle; at Turntable's default 35 degrees a second a full turn takes about
  // 10.3 s.
  model->transform()->SetEulerAngles({0, 60, 0});
  auto* r = model->AddComponent<MeshRenderer>();
  r->mesh = RifleMesh();
  r->material.color = {1, 1, 1, 1};
  model->AddComponent<Turntable>();
  return root;
}

}  // namespace ls
