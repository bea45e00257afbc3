// The armoury behind the menu screens: built on each of them with its pieces, lamps and surfaces, its light
// baked, and placed so that the screen's camera stands inside the room looking at the weapon over the bench.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/render/BakedLamp.h"
#include "platform/render/Mesh.h"
#include "tests/GameFixture.h"
#include "weapons/WeaponsScreenController.h"

namespace ls::testing {
namespace {

class MenuSetTest : public GameFixture {};

struct Screen {
  const char* scene;
  std::function<GameObject*()> weapon;  // the weapon the screen shows, once it is up
};

// The world position of the first piece named `name` of the set.
Vec3 PositionOf(GameObject* set, const std::string& name) {
  if (Transform* t = set->transform()->Find(name)) return t->position();
  ADD_FAILURE() << "no " << name;
  return Vec3(0);
}

TEST_F(MenuSetTest, EveryMenuScreenStandsItsWeaponOnTheBenchOfTheLitArmoury) {
  Enter("Splash");
  Seconds(3.2);
  const Screen screens[] = {
      {"MainMenu", [this] { return At("ShowcaseRifle"); }},
      {"WeaponScreen",
       [] {
         auto* c = WeaponsScreenController::Instance.get();
         return c ? c->SelectedWeapon.get() : nullptr;
       }},
      {"WeaponScreen_New", [this] { return At("WeaponPos"); }},
      {"Loadout", [this] { return At("WeaponLocation"); }},
      // Again: a later build of a screen reuses its bake and must draw the same room.
      {"MainMenu", [this] { return At("ShowcaseRifle"); }},
  };
  std::map<std::string, std::pair<int, double>> firstVisit;  // merged meshes and the sum of their colours
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.scene);
    Enter(s.scene);
    Frames(2);
    ASSERT_EQ(engine->activeSceneName(), s.scene);
    ASSERT_EQ(CountNamed("MenuSet"), 1);
    GameObject* set = At("MenuSet");
    ASSERT_NE(set, nullptr);

    // The pieces of an armoury and its lamps.
    for (const char* piece :
         {"BenchTop", "BackWall", "SideWall", "Ceiling", "Crate", "RackRifle", "WindowFrame"})
      EXPECT_NE(set->transform()->Find(piece), nullptr) << piece;
    EXPECT_GE(set->GetComponentsInChildren<BakedLamp>(true).size(), 3u);

    // The harbour in the window: a painted picture with its sky above and the quay's lit windows in it.
    Transform* view = set->transform()->Find("WindowView");
    ASSERT_NE(view, nullptr);
    auto* pane = view->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->material.unlit);
    const TextureImage* picture = TextureLibrary::Get(pane->material.texture);
    ASSERT_NE(picture, nullptr);
    ASSERT_GT(picture->width, 100);
    std::set<uint32_t> colours;
    int lit = 0;
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x) {
        uint32_t p = picture->Pixel(x, y);
        colours.insert(p);
        // The warm panes: bright red and green, less blue.
        lit +=
            (p >> 24) > 200 && ((p >> 16) & 0xff) > 150 && ((p >> 8) & 0xff) < 170 && y > picture->height / 3;
      }
    EXPECT_GT(colours.size(), 200u) << "a picture, not a flat fill";
    EXPECT_GT(lit, 20) << "no lit windows on the quay";
    EXPECT_NE(picture->Pixel(5, 2), picture->Pixel(5, picture->height * 2 / 3)) << "the sky fades";

    // Merged into a few unlit meshes with the light in their colours, wearing the procedural surfaces.
    std::set<std::string> surfaces;
    int merged = 0;
    for (MeshRenderer* r : set->GetComponentsInChildren<MeshRenderer>(false)) {
      if (!r->enabled() || !r->material.unlit || r == pane) continue;
      ++merged;
      ASSERT_TRUE(r->mesh);
      ASSERT_EQ(r->mesh->colors.size(), r->mesh->positions.size());
      if (!r->material.texture.empty()) {
        EXPECT_NE(TextureLibrary::Get(r->material.texture), nullptr) << r->material.texture;
        surfaces.insert(r->material.texture);
      }
    }
    double light = 0;
    for (MeshRenderer* r : set->GetComponentsInChildren<MeshRenderer>(false))
      if (r->enabled() && r->material.unlit && r != pane)
        for (const Vec4& c : r->mesh->colors) light += c.r + c.g + c.b;
    if (auto [seen, first] = firstVisit.try_emplace(s.scene, merged, light); !first) {
      EXPECT_EQ(merged, seen->second.first);
      EXPECT_DOUBLE_EQ(light, seen->second.second);
    }
    EXPECT_GE(merged, 4);
    EXPECT_LE(merged, 48);  // some draw calls per surface, not one per piece
    for (const char* tex : {"surface_brick", "surface_corrugated", "surface_planks", "surface_paving"})
      EXPECT_TRUE(surfaces.count(tex)) << tex;

    // The camera stands inside the room: between the side walls, under the ceiling, before the back wall.
    GameObject* cam = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    const Mat4 toSet = glm::inverse(set->transform()->localToWorldMatrix());
    auto local = [&](Vec3 world) { return Vec3(toSet * Vec4(world, 1)); };
    float left = 1e9f, right = -1e9f;
    for (Transform* t : set->transform()->children())
      if (t->gameObject()->name == "SideWall") {
        left = std::min(left, t->localPosition.x);
        right = std::max(right, t->localPosition.x);
      }
    const Vec3 eye = local(cam->transform()->position());
    const Vec3 bench = local(PositionOf(set, "BenchTop"));
    EXPECT_GT(eye.x, left);
    EXPECT_LT(eye.x, right);
    EXPECT_LT(eye.y, local(PositionOf(set, "Ceiling")).y);
    EXPECT_GT(eye.y, bench.y - 0.9f);
    EXPECT_LT(eye.z, local(PositionOf(set, "BackWall")).z);

    // The weapon is in front of the camera, just over the bench and within its length.
    GameObject* weapon = s.weapon();
    ASSERT_NE(weapon, nullptr);
    const Vec3 w = local(weapon->transform()->position());
    EXPECT_GT(
        glm::dot(weapon->transform()->position() - cam->transform()->position(), cam->transform()->forward()),
        0);
    EXPECT_GT(w.y, bench.y);
    EXPECT_LT(w.y, bench.y + 0.6f);
    EXPECT_LT(std::abs(w.x - bench.x), 1.6f);
  }
}

}  // namespace
}  // namespace ls::testing
