// Portside's scenes are built from its kit of props: the harbour's cranes, ships, stacks and sheds,
// the city block's buildings, street and cars, each wearing the surfaces made in code, with the
// night's lamps and windows lit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/BakedLamp.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

class PortsideKitTest : public GameFixture {
 protected:
  std::vector<MeshRenderer*> Pieces() {
    GameObject* world = At("World");
    EXPECT_NE(world, nullptr);
    return world ? world->GetComponentsInChildren<MeshRenderer>(true) : std::vector<MeshRenderer*>{};
  }
  // The world-space box of a piece.
  static void Bounds(MeshRenderer* r, Vec3& lo, Vec3& hi) {
    Mat4 m = r->transform()->localToWorldMatrix();
    Vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
    lo = Vec3(1e9f);
    hi = Vec3(-1e9f);
    for (int k = 0; k < 8; ++k) {
      Vec3 c(k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z);
      Vec3 w(m * Vec4(c, 1));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  // The texture of the first piece named `piece` under an object named `prop`; "" when there is none.
  std::string SurfaceOf(const std::string& prop, const std::string& piece) {
    for (MeshRenderer* r : Pieces()) {
      Transform* p = r->transform()->parent();
      if (r->gameObject()->name == piece && p && p->gameObject()->name == prop) return r->material.texture;
    }
    return "";
  }
};

TEST_F(PortsideKitTest, EachSceneStandsItsOwnPropsInTheirSurfaces) {
  struct Count {
    const char* name;
    int least;
  };
  struct Case {
    const char* scene;
    std::vector<Count> props;
    std::vector<std::vector<const char*>> surfaces;  // prop, piece, texture
  };
  const std::vector<Count> harbour = {
      {"GantryCrane", 3},   {"Ship", 2},    {"Container", 30}, {"Warehouse", 3},  {"QuayEdge", 1},
      {"Bollard", 20},      {"Fender", 20}, {"LampPost", 6},   {"Truck", 2},      {"Fence", 3},
      {"ForkliftTruck", 2}, {"Crate", 10},  {"CraneCabin", 3}, {"ShipFunnel", 2}, {"RollerDoor", 6}};
  const std::vector<std::vector<const char*>> harbourSurfaces = {
      {"Container", "Sides", "surface_corrugated"}, {"Warehouse", "WarehouseWalls", "surface_corrugated"},
      {"Warehouse", "Plinth", "surface_paving"},    {"Warehouse", "WarehouseRoof", "surface_corrugated"},
      {"QuayEdge", "QuayEdge", "surface_paving"},   {"Crate", "Pallet", "surface_planks"}};
  const Case cases[] = {
      {"PortsideDocks", harbour, harbourSurfaces},
      {"PortsideNight", harbour, harbourSurfaces},
      {"PortsideConvoy",
       {{"Building", 18},
        {"WaterTank", 18},
        {"ACUnit", 15},
        {"Chimney", 9},
        {"Antenna", 9},
        {"Awning", 15},
        {"ShopSign", 9},
        {"Skylight", 6},
        {"Car", 7},
        {"Street", 1},
        {"Pavement", 2},
        {"Marking", 20},
        {"LampPost", 6}},
       {{"Building", "BuildingWalls", "surface_facade"},
        {"Building", "Ledge", "surface_paving"},
        {"Building", "HallWalls", "surface_brick"},
        {"Building", "Parapet", "surface_paving"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Enter(c.scene);
    for (const Count& p : c.props) EXPECT_GE(CountNamed(p.name), p.least) << p.name;
    for (const auto& s : c.surfaces) EXPECT_EQ(SurfaceOf(s[0], s[1]), s[2]) << s[0] << "/" << s[1];

    int textured = 0;
    for (MeshRenderer* r : Pieces()) {
      // The merged meshes gather the pieces; it is the pieces that are checked.
      if (!r->mesh || r->gameObject()->name.rfind("SceneryMesh", 0) == 0) continue;
      const std::string& name = r->gameObject()->name;
      if (!r->material.texture.empty()) {
        ++textured;
        EXPECT_TRUE(TextureLibrary::Has(r->material.texture)) << name << " wears " << r->material.texture;
      }
      // A plane is large when its two longer sides are: a long cable or rail is not one, nor the lit
      // glass gathered from all over the place. The water is drawn by a surface of its own.
      Vec3 span = (r->mesh->boundsMax() - r->mesh->boundsMin()) * r->transform()->lossyScale();
      std::vector<float> sides = {span.x, span.y, span.z};
      std::sort(sides.begin(), sides.end());
      if (name != "Water" && r->material.emission == Vec3(0) && sides[1] > 20) {
        EXPECT_FALSE(r->material.texture.empty()) << name << " is a plane over 20 m a side, untextured";
      }
    }
    EXPECT_GT(textured, 0);
  }
}

TEST_F(PortsideKitTest, TheHarbourEndsAtTheQuayAndItsNightIsLit) {
  struct Case {
    const char* scene;
    bool night;
  } cases[] = {{"PortsideDocks", false}, {"PortsideNight", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Enter(c.scene);
    int lamps = 0, glowing = 0;
    float landEnds = -1e9f;
    for (MeshRenderer* r : Pieces()) {
      if (r->material.emission != Vec3(0)) glowing += static_cast<int>(r->mesh->indices.size() / 6);
      if (r->gameObject()->name == "Ground") {
        Vec3 lo, hi;
        Bounds(r, lo, hi);
        landEnds = hi.z;
      }
    }
    GameObject* world = At("World");
    ASSERT_NE(world, nullptr);
    lamps = static_cast<int>(world->GetComponentsInChildren<BakedLamp>(true).size());
    // The land stops at the quay's edge, so the water beyond it is not buried under the paving.
    EXPECT_LE(landEnds, 60.01f);
    EXPECT_GT(landEnds, 55);
    if (c.night) {
      EXPECT_GE(lamps, 12) << "yard lamps and the lamps over the doors";
      EXPECT_GE(glowing, 60) << "lit panes: lamp heads, windows, cabins and warning lights";
    } else {
      EXPECT_EQ(lamps, 0);
      EXPECT_EQ(glowing, 0);
    }
  }
}

}  // namespace
}  // namespace ls::testing
