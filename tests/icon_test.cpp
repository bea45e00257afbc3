// The desktop icon's drawing program: every size it writes is a square PNG of a scope seen end on,
// transparent outside the tube, the red aiming dot in the middle, and an SVG beside them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Pixel {
  int r, g, b, a;
};

TEST(IconTest, EverySizeIsTheScopeWithItsRedDotOnATransparentGround) {
  fs::path out = fs::path(::testing::TempDir()) / ("longshot-icon-test-" + std::to_string(::getpid()));
  fs::remove_all(out);
  std::string command = std::string(LONGSHOT_MAKE_ICON) + " " + out.string() + " org.example.Test";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    fs::path file =
        out / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "org.example.Test.png";
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr) << file;
    ASSERT_EQ(w, size);
    ASSERT_EQ(h, size);
    // Sampled at fractions of the icon: x, y from the top left.
    auto atPixel = [&](int x, int y) {
      const unsigned char* p = data + (static_cast<size_t>(y) * size + x) * 4;
      return Pixel{p[0], p[1], p[2], p[3]};
    };
    auto at = [&](double fx, double fy) {
      return atPixel(static_cast<int>(fx * (size - 1) + 0.5), static_cast<int>(fy * (size - 1) + 0.5));
    };
    for (auto [fx, fy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}})
      EXPECT_EQ(at(fx, fy).a, 0) << "corner " << fx << "," << fy;
    // The middle: the red dot, opaque.
    Pixel mid = at(0.5, 0.5);
    EXPECT_EQ(mid.a, 255);
    EXPECT_GT(mid.r, 180);
    EXPECT_LT(mid.g, 90);
    // The tube's rim along the middle row: its first, partly covered pixel has the tube's grey (its
    // gradient is 59, 65, 73 half way down), only fainter, so the edge is not darkened by the
    // transparent ground around it.
    int x = 0;
    while (x < size / 2 && atPixel(x, size / 2).a == 0) ++x;
    Pixel edge = atPixel(x, size / 2);
    EXPECT_GT(edge.a, 0);
    EXPECT_NEAR(edge.r, 59, 10);
    EXPECT_NEAR(edge.b, 73, 10);
    // The glass between the reticle's lines: blue, lighter than the bezel.
    Pixel glass = at(0.3, 0.3);
    EXPECT_EQ(glass.a, 255);
    EXPECT_GT(glass.b, glass.r);
    EXPECT_GT(glass.b, 60);
    stbi_image_free(data);
  }
  EXPECT_TRUE(fs::is_regular_file(out / "scalable" / "apps" / "org.example.Test.svg"));
  fs::remove_all(out);
}

}  // namespace
