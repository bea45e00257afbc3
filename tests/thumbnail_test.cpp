// Pictures drawn on the CPU from meshes: the rasterizer's depth and framing, and the loadout's thumbnails of
// every part, skin and weapon, which must show something and tell the parts apart.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "customization/WeaponCustomizationDetail.h"
#include "customization/mu_CustomizationButton.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshThumbnail.h"
#include "tests/GameFixture.h"
#include "weapons/WeaponSkins.h"

namespace ls::testing {
namespace {

int Opaque(const TextureImage& img) {
  int n = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
  return n;
}

// Pixels whose colour or cover differs clearly between two pictures of one size.
int Differing(const TextureImage& a, const TextureImage& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
    n += d > 24;
  }
  return n;
}

MeshThumbnail::Item Box(Vec3 at, Vec3 size, Vec4 colour) {
  MeshThumbnail::Item item;
  item.mesh = meshes::Box(size);
  item.model = glm::translate(Mat4(1), at);
  item.color = colour;
  return item;
}

TEST(MeshThumbnailTest, TheNearerFaceWinsWhicheverIsDrawnFirst) {
  const Vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // Looking along +z: the red box stands in front of the blue one and covers its middle.
  const auto nearRed = Box({0, 0, -1}, {1, 1, 0.2f}, red), farBlue = Box({0, 0, 1}, {2, 2, 0.2f}, blue);
  MeshThumbnail::Shading flat;
  flat.lit = false;
  for (bool redFirst : {true, false}) {
    SCOPED_TRACE(redFirst ? "red drawn first" : "blue drawn first");
    std::vector<MeshThumbnail::Item> items =
        redFirst ? std::vector{nearRed, farBlue} : std::vector{farBlue, nearRed};
    TextureImage img = MeshThumbnail::Picture(items, 40, 40, {0, 0, 1}, flat);
    ASSERT_EQ(img.width, 40);
    ASSERT_EQ(img.height, 40);
    EXPECT_EQ(img.Pixel(20, 20), 0xff0000ffu) << "the middle is the near red box";
    EXPECT_EQ(img.Pixel(3, 20), 0x0000ffffu) << "the edge is the far blue box";
  }
}

TEST(MeshThumbnailTest, FramingFillsThePictureAndKeepsProportions) {
  MeshThumbnail::Shading flat;
  flat.lit = false;
  // A bar four times as long as it is high, in a picture twice as wide as high: the length fills the width
  // (less the margin) and the height is half the picture's, not stretched to fill it.
  TextureImage img =
      MeshThumbnail::Picture({Box({5, 3, 0}, {4, 1, 1}, {1, 1, 1, 1})}, 80, 40, {0, 0, 1}, flat);
  int top = -1, bottom = -1, left = -1, right = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      if ((img.Pixel(x, y) & 0xff) > 128) {
        if (top < 0) top = y;
        bottom = y;
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(top, 0) << "nothing drawn";
  EXPECT_NEAR(right - left + 1, 80 / 1.1f, 2);
  EXPECT_NEAR(bottom - top + 1, 80 / 1.1f / 4, 2);
  EXPECT_NEAR((top + bottom) / 2.0f, 19.5f, 1) << "centred";

  // Nothing at all, or nothing in front of the eye, gives a clear picture rather than a crash.
  EXPECT_EQ(Opaque(MeshThumbnail::Picture({}, 16, 16, {0, 0, 1}, flat)), 0);
  TextureImage behind;
  behind.width = behind.height = 16;
  behind.rgba.assign(16 * 16 * 4, 0);
  MeshThumbnail::Draw(
      behind, {Box({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1})}, [](Vec3 p) { return Vec3(8, 8, -1); }, flat);
  EXPECT_EQ(Opaque(behind), 0);
}

class ThumbnailTest : public GameFixture {};

TEST_F(ThumbnailTest, EveryPartSkinAndWeaponHasAPictureOfItsOwn) {
  std::vector<std::vector<std::string>> kinds = {{"part_muzzle0", "part_muzzle1", "part_muzzle2"},
                                                 {"part_sight0", "part_sight1", "part_sight2"},
                                                 {},
                                                 {"gun_rifle"}};
  for (const std::string& skin : WeaponSkins::Names())
    kinds[2].push_back(WeaponCustomizationDetail::SkinButtonPicture(skin));
  ASSERT_GE(kinds[2].size(), 2u);
  for (const auto& kind : kinds)
    for (size_t i = 0; i < kind.size(); ++i) {
      SCOPED_TRACE(kind[i]);
      const TextureImage* img = TextureLibrary::Get(kind[i]);
      ASSERT_NE(img, nullptr);
      const int pixels = img->width * img->height;
      ASSERT_GT(pixels, 0);
      // Not blank, and not a box filling the slot: the shape on a clear ground.
      EXPECT_GT(Opaque(*img), pixels / 20);
      EXPECT_LT(Opaque(*img), pixels * 9 / 10);
      for (size_t j = 0; j < i; ++j) {
        const TextureImage* other = TextureLibrary::Get(kind[j]);
        ASSERT_EQ(other->width, img->width);
        EXPECT_GT(Differing(*img, *other), pixels / 50) << "looks like " << kind[j];
      }
    }
}

TEST_F(ThumbnailTest, TheSkinButtonsShowARifleInTheSkinNotTheBareTexture) {
  Enter("Splash");
  Seconds(3.2);
  Enter("Loadout");
  Frames(2);
  Press("Canvas/WeaponsWindow/CustomizeButton");
  Press("Canvas/CustomizationWindow/Headers/Header2");
  GameObject* parts = At("Canvas/CustomizationWindow/Parts");
  ASSERT_NE(parts, nullptr);
  ASSERT_GE(parts->transform()->childCount(), 2u);
  for (Transform* t : parts->transform()->children()) {
    auto* b = t->gameObject()->GetComponent<mu_CustomizationButton>();
    ASSERT_NE(b, nullptr);
    const std::string& sprite = b->imgGun->sprite;
    SCOPED_TRACE(sprite);
    EXPECT_FALSE(WeaponSkins::Has(sprite));
    EXPECT_NE(TextureLibrary::Get(sprite), nullptr);
  }
}

}  // namespace
}  // namespace ls::testing
