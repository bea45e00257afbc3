// Display models of the weapons. Each rifle is a handful of boxes and cylinders, merged per part and
// colour so a model costs a dozen draw calls; the shape varies per weapon so each reads as its own gun.
#include "scenes/WeaponScreenWeapons.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "state/Enums.h"
#include "weapons/WeaponsManager.h"

namespace ls {
namespace {

enum class MuzzleKind { Suppressor, Brake, FlashHider };
enum class StockKind { Fixed, Thumbhole, Skeleton };

struct Style {
  float barrel = 420;  // length beyond the receiver
  float barrelRadius = 9;
  float stock = 300;
  float stockDrop = 20;
  float scopeLength = 250;
  float scopeRadius = 17;
  float magazine = 80;  // depth below the receiver
  MuzzleKind muzzle = MuzzleKind::Brake;
  StockKind stockKind = StockKind::Fixed;
  bool bipod = false;
  int cartridges = 5;
  Vec4 metal{0.17f, 0.18f, 0.2f, 1};
  Vec4 furniture{0.42f, 0.27f, 0.15f, 1};
  Vec4 accent{0.75f, 0.6f, 0.3f, 1};
};

const std::map<std::string, Style, std::less<>>& Styles() {
  static const std::map<std::string, Style, std::less<>> s{
      {"SKYWARDEN",
       {400,
        9,
        300,
        25,
        230,
        16,
        70,
        MuzzleKind::Brake,
        StockKind::Fixed,
        false,
        5,
        {0.2f, 0.2f, 0.22f, 1},
        {0.45f, 0.28f, 0.15f, 1},
        {0.8f, 0.62f, 0.3f, 1}}},
      {"FALCONET",
       {460,
        9,
        290,
        15,
        260,
        17,
        75,
        MuzzleKind::FlashHider,
        StockKind::Fixed,
        false,
        6,
        {0.16f, 0.17f, 0.19f, 1},
        {0.36f, 0.4f, 0.25f, 1},
        {0.75f, 0.75f, 0.7f, 1}}},
      {"BRAMBLE",
       {360,
        8,
        260,
        10,
        210,
        15,
        110,
        MuzzleKind::FlashHider,
        StockKind::Skeleton,
        false,
        10,
        {0.12f, 0.12f, 0.13f, 1},
        {0.62f, 0.52f, 0.36f, 1},
        {0.3f, 0.55f, 0.3f, 1}}},
      {"HALBERD",
       {520,
        13,
        320,
        30,
        280,
        21,
        60,
        MuzzleKind::Brake,
        StockKind::Thumbhole,
        true,
        4,
        {0.22f, 0.2f, 0.18f, 1},
        {0.25f, 0.25f, 0.27f, 1},
        {0.85f, 0.45f, 0.15f, 1}}},
      {"NIGHTJAR",
       {560,
        10,
        310,
        18,
        320,
        19,
        70,
        MuzzleKind::Suppressor,
        StockKind::Thumbhole,
        true,
        5,
        {0.1f, 0.11f, 0.14f, 1},
        {0.14f, 0.16f, 0.22f, 1},
        {0.35f, 0.55f, 0.85f, 1}}},
      {"TEMPEST",
       {430,
        9,
        270,
        12,
        240,
        17,
        120,
        MuzzleKind::Suppressor,
        StockKind::Skeleton,
        false,
        12,
        {0.3f, 0.31f, 0.33f, 1},
        {0.7f, 0.68f, 0.62f, 1},
        {0.8f, 0.2f, 0.2f, 1}}},
      {"ARBITER",
       {600,
        12,
        330,
        22,
        340,
        22,
        75,
        MuzzleKind::Brake,
        StockKind::Thumbhole,
        true,
        5,
        {0.15f, 0.14f, 0.12f, 1},
        {0.3f, 0.22f, 0.12f, 1},
        {0.9f, 0.75f, 0.3f, 1}}},
  };
  return s;
}

// A weapon added to the catalogue without a hand-made style gets one from its name.
Style StyleFor(std::string_view name) {
  if (auto it = Styles().find(name); it != Styles().end()) return it->second;
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  auto pick = [&](float lo, float hi) {
    h = h * 1103515245u + 12345u;
    return lo + (hi - lo) * static_cast<float>((h >> 8) & 0xffff) / 65535.0f;
  };
  Style s;
  s.barrel = pick(360, 580);
  s.stock = pick(260, 330);
  s.stockDrop = pick(10, 30);
  s.scopeLength = pick(210, 330);
  s.scopeRadius = pick(15, 21);
  s.magazine = pick(60, 115);
  s.muzzle = static_cast<MuzzleKind>(static_cast<int>(pick(0, 2.99f)));
  s.stockKind = static_cast<StockKind>(static_cast<int>(pick(0, 2.99f)));
  s.bipod = pick(0, 1) > 0.5f;
  s.furniture = {pick(0.1f, 0.6f), pick(0.1f, 0.5f), pick(0.1f, 0.4f), 1};
  s.accent = {pick(0.3f, 0.9f), pick(0.3f, 0.9f), pick(0.2f, 0.8f), 1};
  return s;
}

Mat4 At(Vec3 p, Vec3 eulerDegrees = Vec3(0)) {
  return glm::translate(Mat4(1), p) * glm::mat4_cast(math::Euler(eulerDegrees));
}

// Pieces of one part, merged into one mesh per colour under the part's child object.
class PartBuilder {
 public:
  void Box(Vec4 color, Vec3 center, Vec3 size, Vec3 euler = Vec3(0)) {
    Add(color, *meshes::Box(size), At(center, euler));
  }
  // A cylinder lying along x.
  void Rod(Vec4 color, Vec3 center, float radius, float length, int segments = 10) {
    Add(color, *meshes::Cylinder(radius, length, segments), At(center, {0, 0, 90}));
  }
  // A cylinder standing along y.
  void Post(Vec4 color, Vec3 center, float radius, float length, Vec3 euler = Vec3(0)) {
    Add(color, *meshes::Cylinder(radius, length, 8), At(center, euler));
  }
  // The middle of every piece so far, in the part's space.
  Vec3 Centre() const {
    Vec3 lo(1e9f), hi(-1e9f);
    for (auto& [key, mesh] : meshes_) {
      lo = glm::min(lo, mesh->boundsMin());
      hi = glm::max(hi, mesh->boundsMax());
    }
    return meshes_.empty() ? Vec3(0) : (lo + hi) * 0.5f;
  }
  // Moves every piece by `offset` and makes one renderer per colour under `part`.
  void Emit(GameObject* part, Vec3 offset) const {
    int n = 0;
    for (auto& [key, mesh] : meshes_) {
      for (Vec3& p : mesh->positions) p += offset;
      mesh->Touch();
      GameObject* go = GameObject::Create("Mesh" + std::to_string(n++), part->transform());
      auto* r = go->AddComponent<MeshRenderer>();
      r->mesh = mesh;
      r->material.color = colors_.at(key);
    }
  }

 private:
  void Add(Vec4 color, const Mesh& piece, const Mat4& m) {
    uint32_t key = Key(color);
    auto& mesh = meshes_[key];
    if (!mesh) {
      mesh = std::make_shared<Mesh>();
      mesh->name = "WeaponPart";
      colors_[key] = color;
    }
    mesh->Append(piece, m);
  }
  static uint32_t Key(Vec4 c) {
    auto q = [](float v) { return static_cast<uint32_t>(math::Clamp01(v) * 255); };
    return q(c.r) << 16 | q(c.g) << 8 | q(c.b);
  }
  std::map<uint32_t, std::shared_ptr<Mesh>> meshes_;
  std::map<uint32_t, Vec4> colors_;
};

// The part's child stands at the middle of its pieces, so the camera that looks at a part looks at
// all of it. Body stays at the model's origin: the model turns about it.
GameObject* MakePart(GameObject* root, Upgrade part, Vec3 place, const PartBuilder& b) {
  GameObject* go = GameObject::Create(std::string(Enums::NameOf(part)), root->transform());
  Vec3 centre = part == Upgrade::Body ? Vec3(0) : b.Centre();
  go->transform()->localPosition = place + centre;
  b.Emit(go, -centre);
  return go;
}

}  // namespace

GameObject* WeaponScreenWeapons::Build(std::string_view name, Transform* parent) {
  if (WeaponsManager* m = WeaponsManager::Instance.get(); !m || !m->GetWeaponWithName(std::string(name)))
    return nullptr;
  const Style s = StyleFor(name);
  const Vec4 dark{s.metal.r * 0.6f, s.metal.g * 0.6f, s.metal.b * 0.6f, 1};

  GameObject* root = GameObject::Create(Folder + std::string(name), parent);
  root->transform()->localPosition = {PositionX, PositionY, 0};
  root->transform()->localScale = Vec3(Scale);

  // The model is centred on the receiver so it turns about its middle; the barrel points to +x.
  const float receiverFront = 150, receiverBack = -150;
  const float muzzleX = receiverFront + s.barrel;

  {  // Body: receiver, barrel, handguard, stock and (on some) a bipod.
    PartBuilder b;
    b.Box(s.metal, {0, 0, 0}, {receiverFront - receiverBack, 50, 38});
    b.Box(dark, {-20, 28, 0}, {220, 8, 30});  // scope rail
    b.Rod(s.metal, {receiverFront + s.barrel * 0.5f, 6, 0}, s.barrelRadius, s.barrel);
    b.Box(s.furniture, {receiverFront + 110, -4, 0}, {220, 44, 42});  // handguard
    const float stockMid = receiverBack - s.stock * 0.5f;
    const Quat drop = math::Euler(0, 0, -s.stockDrop * 0.15f);
    auto stockAt = [&](Vec3 p) { return Vec3(receiverBack, -5, 0) + drop * (p - Vec3(receiverBack, -5, 0)); };
    switch (s.stockKind) {
      case StockKind::Fixed:
        b.Box(s.furniture, stockAt({stockMid, -15, 0}), {s.stock, 70, 40}, {0, 0, -s.stockDrop * 0.15f});
        b.Box(s.furniture, stockAt({stockMid + 30, 28, 0}), {s.stock * 0.6f, 18, 36},
              {0, 0, -s.stockDrop * 0.15f});
        break;
      case StockKind::Thumbhole:
        b.Box(s.furniture, stockAt({stockMid, 15, 0}), {s.stock, 26, 40}, {0, 0, -s.stockDrop * 0.15f});
        b.Box(s.furniture, stockAt({stockMid - s.stock * 0.15f, -40, 0}), {s.stock * 0.7f, 28, 40},
              {0, 0, -s.stockDrop * 0.15f});
        b.Box(s.furniture, stockAt({receiverBack - 20, -20, 0}), {40, 70, 40});
        break;
      case StockKind::Skeleton:
        b.Rod(s.metal, stockAt({stockMid, 14, 0}), 8, s.stock);
        b.Rod(s.metal, stockAt({stockMid, -38, 0}), 8, s.stock);
        break;
    }
    b.Box(dark, stockAt({receiverBack - s.stock - 8, -12, 0}), {18, 96, 44}, {0, 0, -s.stockDrop * 0.15f});
    if (s.bipod) {
      b.Post(dark, {receiverFront + 200, -60, -14}, 5, 110, {-12, 0, 18});
      b.Post(dark, {receiverFront + 200, -60, 14}, 5, 110, {12, 0, 18});
    }
    MakePart(root, Upgrade::Body, {0, 0, 0}, b);
  }
  {  // Muzzle device at the barrel's tip.
    PartBuilder b;
    switch (s.muzzle) {
      case MuzzleKind::Suppressor: b.Rod(dark, {70, 0, 0}, s.barrelRadius + 10, 140, 12); break;
      case MuzzleKind::Brake:
        b.Box(dark, {22, 0, 0}, {44, s.barrelRadius * 2.6f, s.barrelRadius * 3.4f});
        b.Box(s.accent, {14, 0, 0}, {6, s.barrelRadius * 2.7f, s.barrelRadius * 3.5f});
        break;
      case MuzzleKind::FlashHider:
        b.Rod(dark, {30, 0, 0}, s.barrelRadius + 4, 60, 6);
        b.Rod(s.accent, {4, 0, 0}, s.barrelRadius + 5, 6, 6);
        break;
    }
    MakePart(root, Upgrade::Muzzle, {muzzleX, 6, 0}, b);
  }
  {  // Scope: tube, bells, turrets and rings.
    PartBuilder b;
    const float L = s.scopeLength, R = s.scopeRadius;
    b.Rod(dark, {0, 0, 0}, R, L, 12);
    b.Rod(dark, {L * 0.5f - 25, 0, 0}, R * 1.45f, 50, 12);   // objective bell
    b.Rod(dark, {-L * 0.5f + 18, 0, 0}, R * 1.2f, 36, 12);   // eyepiece
    b.Rod(s.accent, {L * 0.5f + 1, 0, 0}, R * 1.3f, 3, 12);  // lens ring
    b.Post(s.metal, {0, R + 10, 0}, 9, 18);
    b.Post(s.metal, {0, 0, -R - 9}, 9, 18, {90, 0, 0});
    b.Box(s.metal, {-55, -R - 6, 0}, {20, 16, 26});
    b.Box(s.metal, {55, -R - 6, 0}, {20, 16, 26});
    MakePart(root, Upgrade::Scope, {-20, 32 + s.scopeRadius + 14, 0}, b);
  }
  {  // Grip: pistol grip, trigger guard and trigger.
    PartBuilder b;
    b.Box(s.furniture, {0, -40, 0}, {42, 90, 36}, {0, 0, -16});
    b.Box(s.metal, {48, -24, 0}, {60, 6, 14});
    b.Box(s.metal, {76, -12, 0}, {6, 26, 14});
    b.Box(s.accent, {52, -8, 0}, {5, 20, 6}, {0, 0, 10});
    MakePart(root, Upgrade::Grip, {-110, -25, 0}, b);
  }
  {  // Clip: the magazine under the receiver.
    PartBuilder b;
    b.Box(s.metal, {0, -s.magazine * 0.5f, 0}, {70, s.magazine, 30}, {0, 0, 6});
    b.Box(dark, {-s.magazine * 0.05f, -s.magazine - 4, 0}, {78, 10, 34}, {0, 0, 6});
    MakePart(root, Upgrade::Clip, {40, -25, 0}, b);
  }
  {  // Ammo: spare cartridges held on the stock's near side.
    PartBuilder b;
    const int n = std::min(s.cartridges, 8);
    b.Box(dark, {0, 0, 4}, {n * 18.0f + 12, 50, 8});
    for (int i = 0; i < n; ++i) {
      float x = (i - (n - 1) * 0.5f) * 18;
      b.Post(s.accent, {x, 4, -4}, 6, 46);
      b.Post(dark, {x, 30, -4}, 4, 10);
    }
    MakePart(root, Upgrade::Ammo, {receiverBack - s.stock * 0.45f, 0, -28}, b);
  }
  return root;
}

void WeaponScreenWeapons::Register() {
  Templates::RegisterFolder(Folder,
                            [](std::string_view item, Transform* parent) { return Build(item, parent); });
}

}  // namespace ls
