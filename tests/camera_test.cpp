// The camera's view at any window shape: a menu camera framed for 16:9 keeps its width in narrower windows.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

class CameraTest : public EngineTest {
 protected:
  Camera* MakeCamera(float fov, float keepWidthAspect) {
    auto* c = GameObject::Create("cam")->AddComponent<Camera>();
    c->fieldOfView = fov;
    c->keepWidthAspect = keepWidthAspect;
    return c;
  }
  // How far right of the view's axis the right edge of the screen lies, one unit in front.
  static float RightEdge(const Camera* c, float aspect) {
    Vec3 origin, dir;
    c->ViewportPointToRay({1.0f, 0.5f}, aspect, origin, dir);
    return dir.x / dir.z;
  }
  static float TopEdge(const Camera* c, float aspect) {
    Vec3 origin, dir;
    c->ViewportPointToRay({0.5f, 1.0f}, aspect, origin, dir);
    return dir.y / dir.z;
  }
};

TEST_F(CameraTest, NarrowWindowsKeepTheWidthSeenAtTheKeptAspect) {
  const float wide = 16.0f / 9.0f;
  Camera* menu = MakeCamera(40, wide);
  const float width = RightEdge(menu, wide);
  struct Case {
    float aspect;
    bool widened;
  };
  for (Case k : {Case{4.0f / 3.0f, true}, Case{5.0f / 4.0f, true}, Case{1.0f, true},
                 Case{16.0f / 10.0f, true}, Case{wide, false}, Case{21.0f / 9.0f, false}}) {
    SCOPED_TRACE(k.aspect);
    const float top = TopEdge(menu, k.aspect);
    if (k.widened) {
      EXPECT_NEAR(RightEdge(menu, k.aspect), width, 1e-4f);
      EXPECT_GT(top, std::tan(20.0f * math::Deg2Rad) + 1e-3f);
    } else {
      EXPECT_NEAR(top, std::tan(20.0f * math::Deg2Rad), 1e-4f);
    }
    // The drawn projection agrees with the rays: its vertical scale is 1 / tan(half the vertical view).
    EXPECT_NEAR(menu->ProjectionMatrix(k.aspect)[1][1], 1.0f / top, 1e-3f);
  }
}

TEST_F(CameraTest, WithoutAKeptAspectTheVerticalViewNeverChanges) {
  Camera* play = MakeCamera(60, 0);
  for (float aspect : {0.5f, 4.0f / 3.0f, 16.0f / 9.0f, 21.0f / 9.0f}) {
    SCOPED_TRACE(aspect);
    EXPECT_NEAR(play->VerticalFovRadians(aspect), 60.0f * math::Deg2Rad, 1e-6f);
  }
}

}  // namespace
}  // namespace ls::test
