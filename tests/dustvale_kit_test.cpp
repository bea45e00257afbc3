// Dustvale's scenes are built from its kit of props, and each prop wears a surface the texture
// library can draw: stalls under cloth, adobe houses with stairs and tanks, palms, trucks, rock walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "scenes/DustvaleShapes.h"

using namespace ls;
using ls::testing::GameFixture;

namespace {

class DustvaleKitTest : public GameFixture {
 protected:
  // The static pieces of the scene's world: what the scenery merge drew, by their own renderers.
  std::vector<MeshRenderer*> Pieces() {
    GameObject* world = At("World");
    EXPECT_NE(world, nullptr);
    std::vector<MeshRenderer*> out;
    if (!world) return out;
    for (MeshRenderer* r : world->GetComponentsInChildren<MeshRenderer>(true))
      if (r->mesh && r->gameObject()->name.rfind("SceneryMesh", 0) != 0) out.push_back(r);
    return out;
  }
  GameObject* Named(const std::string& name) {
    for (auto& o : engine->objects())
      if (o->name == name && !o->destroyRequested()) return o.get();
    return nullptr;
  }
};

// What each scene must be made of: a prop (by its root's name), a piece of it, and the surface
// that piece wears (empty: a plain colour is fine).
struct Expect {
  const char* prop;
  const char* piece;
  const char* surface;
};

TEST_F(DustvaleKitTest, EachSceneBuildsItsPropsInTheirSurfaces) {
  const std::map<std::string, std::vector<Expect>> scenes = {
      {"DustvaleMarket",
       {{"Stall", "Awning", "surface_cloth"},
        {"Stall", "Counter", "surface_planks"},
        {"Stall", "Goods", ""},
        {"AdobeHouse", "Walls", "surface_adobe"},
        {"AdobeHouse", "Stair", "surface_adobe"},
        {"AdobeHouse", "WaterTank", "surface_corrugated"},
        {"AdobeHouse", "Door", ""},
        {"Palm", "Trunk", ""},
        {"Palm", "Frond", ""},
        {"Truck", "Cab", ""},
        {"Truck", "Wheel", ""},
        {"CompoundWall", "WallBody", "surface_adobe"},
        {"Gate", "GateTower", "surface_adobe"},
        {"Gate", "Banner", "surface_cloth"},
        {"Minaret", "MinaretShaft", "surface_adobe"},
        {"ClothLine", "Laundry", "surface_cloth"},
        {"Dune", "Dune", "surface_sand"}}},
      {"DustvaleCanyon",
       {{"RockWall", "Stratum", "surface_rock"},
        {"RockWall", "Boulder", "surface_rock"},
        {"MineEntrance", "Adit", "surface_rock"},
        {"MineEntrance", "MineCart", "surface_corrugated"},
        {"Boulder", "Boulder", "surface_rock"},
        {"Palm", "Frond", ""},
        {"Truck", "Bed", "surface_planks"},
        {"Stall", "Awning", "surface_cloth"},
        {"AdobeHouse", "Stair", "surface_adobe"},
        {"Dune", "Dune", "surface_sand"}}},
  };
  for (const auto& [scene, expects] : scenes) {
    SCOPED_TRACE(scene);
    Enter(scene);
    for (const Expect& e : expects) {
      SCOPED_TRACE(std::string(e.prop) + "/" + e.piece);
      GameObject* prop = Named(e.prop);
      ASSERT_NE(prop, nullptr) << "no " << e.prop;
      MeshRenderer* piece = nullptr;
      if (prop->name == e.piece && prop->GetComponent<MeshRenderer>())
        piece = prop->GetComponent<MeshRenderer>();
      else if (Transform* t = prop->transform()->Find(e.piece))
        piece = t->gameObject()->GetComponent<MeshRenderer>();
      ASSERT_NE(piece, nullptr) << "no piece " << e.piece;
      EXPECT_EQ(piece->material.texture, e.surface);
      // Drawn in the scenery's merged meshes, not on its own.
      EXPECT_FALSE(piece->enabled());
    }
  }
}

// Every surface a piece asks for exists; nothing large is left as a flat untextured face; and what
// should stop a round does.
TEST_F(DustvaleKitTest, EveryPieceWearsADrawableSurfaceAndTheBigPropsStopRounds) {
  for (const char* scene : {"DustvaleMarket", "DustvaleCanyon"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    std::set<std::string> worn;
    int pieces = 0;
    for (MeshRenderer* r : Pieces()) {
      ++pieces;
      const std::string& tex = r->material.texture;
      if (!tex.empty()) {
        EXPECT_TRUE(TextureLibrary::Has(tex)) << r->gameObject()->name << " wears unknown " << tex;
        worn.insert(tex);
      }
      // Its surface in square metres: a piece showing over 30 of them covers a lot of screen and must
      // carry detail.
      const Mesh& m = *r->mesh;
      float area = 0;
      for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]],
             u = m.positions[m.indices[i + 2]];
        area += 0.5f * glm::length(glm::cross(q - p, u - p));
      }
      Vec3 scale = r->transform()->lossyScale();
      area *= std::max({scale.x * scale.y, scale.y * scale.z, scale.x * scale.z});
      if (area > 30) {
        EXPECT_FALSE(tex.empty()) << r->gameObject()->name << " is large (" << area << " m2) and untextured";
      }
    }
    EXPECT_GT(pieces, 200);
    EXPECT_TRUE(worn.count("surface_sand"));
    for (const char* solid : {"AdobeHouse", "Truck", "Palm",
                              scene == std::string("DustvaleMarket") ? "CompoundWall" : "RockWall"}) {
      GameObject* g = Named(solid);
      ASSERT_NE(g, nullptr) << solid;
      EXPECT_NE(g->GetComponent<BoxCollider>(), nullptr) << solid << " lets rounds through";
    }
    // The cloth of the awnings hangs over the enemies' heads; it must not stop a round.
    if (GameObject* stall = Named("Stall")) {
      Transform* awning = stall->transform()->Find("Awning");
      ASSERT_NE(awning, nullptr);
      EXPECT_EQ(awning->gameObject()->GetComponent<BoxCollider>(), nullptr);
    }
  }
}

// The shapes' faces turn outwards from the middle of the solid, or both ways for cloth and leaves,
// so backface culling shows every one of them from outside.
TEST(DustvaleShapes, SolidsFaceOutwardAndClothIsSeenFromBothSides) {
  using S = DustvaleShapes;
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    bool twoSided;
  };
  const Case cases[] = {
      {"tapered house", S::Frustum(S::Softened(12, 8, 0.5f), 7, 0.97f), false},
      {"stepped stratum", S::Frustum(S::Rough(9, 7, 9, 0.12f, 3), 5, 0.88f, Vec2(-0.8f, 0)), false},
      {"outline the other way round", S::Frustum({{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 2, 0.5f), false},
      {"rock", S::Rock(Vec3(2, 1.4f, 2.4f), 11), false},
      {"awning", S::Cloth(3.6f, 2.6f, 0.16f, 0.38f), true},
      {"frond", S::Frond(3, 1.1f, 0.9f), true},
      {"washing", S::Panel(0.8f, 0.6f, true), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh& m = *c.mesh;
    ASSERT_GT(m.indices.size(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vec3 mid = (m.boundsMin() + m.boundsMax()) * 0.5f;
    int inward = 0, front = 0, back = 0;
    const Vec3 first = m.normals[m.indices[0]];
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
           d = m.positions[m.indices[t + 2]];
      Vec3 wound = glm::cross(b - a, d - a);
      // The normal the light uses agrees with the way the corners go round.
      EXPECT_GT(glm::dot(wound, m.normals[m.indices[t]]), 0);
      if (c.twoSided) {
        (glm::dot(wound, first) >= 0 ? front : back)++;
      } else if (glm::dot(wound, (a + b + d) / 3.0f - mid) <= 0) {
        ++inward;
      }
    }
    if (c.twoSided) {
      EXPECT_EQ(front, back);
      EXPECT_GT(front, 0);
    } else {
      EXPECT_EQ(inward, 0);
    }
  }
}

// A panel set on a wall faces away from it (-z), the way the houses' fronts look.
TEST(DustvaleShapes, APanelFacesTheWayAFrontDoes) {
  auto m = DustvaleShapes::Panel(1.1f, 2.1f);
  ASSERT_EQ(m->indices.size(), 6u);
  for (Vec3 n : m->normals) EXPECT_EQ(n, Vec3(0, 0, -1));
  EXPECT_EQ(m->boundsMax() - m->boundsMin(), Vec3(1.1f, 2.1f, 0));
}

// A frustum's long sides are split so baked light and shade can change along them.
TEST(DustvaleShapes, LongSidesAreSplitForTheLight) {
  auto m = DustvaleShapes::Frustum({{-10, -1}, {10, -1}, {10, 1}, {-10, 1}}, 3, 1, Vec2(0), false);
  std::set<float> xs;
  for (Vec3 p : m->positions)
    if (p.z == -1 && p.y == 0) xs.insert(p.x);
  EXPECT_EQ(xs.size(), 5u);  // 20 m in cells of at most 5 m
  EXPECT_FLOAT_EQ(*xs.begin(), -10);
  EXPECT_FLOAT_EQ(*xs.rbegin(), 10);
}

}  // namespace
