// Transform arithmetic in the game's axes: parenting, Euler angles and look rotations.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

// Checks transforms and rotations against values worked out by hand or by a second calculation.
// The fixture offers a moved, turned and scaled parent and a child one unit forward, which the
// tests join and then read in world and local terms. A long random run compares kept world poses
// with ones rebuilt from local fields. Angle tests mostly compare the rotations themselves,
// because different Euler triples can describe the same one.
void ExpectNear(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// The parent's forward is world +x after its 90 degree turn, and its scale is equal on all axes,
// so turning and scaling cannot combine into shear. The child starts without a parent; each test
// joins them in the way it needs.
class EngineTransformTest : public EngineTest {
 protected:
  void SetUp() override {
    parent = GameObject::Create("parent")->transform();
    parent->localPosition = Vec3(10, 0, 0);
    parent->localRotation = math::Euler(0, 90, 0);
    parent->localScale = Vec3(2, 2, 2);
    child = GameObject::Create("child")->transform();
    child->localPosition = Vec3(0, 0, 1);
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(EngineTransformTest, AxesAreLeftHandedWithYUpAndZForward) {
  Quat yaw = math::Euler(0, 90, 0);
  ExpectNear(math::Forward(yaw), Vec3(1, 0, 0));  // turning right by 90 degrees faces +x
  ExpectNear(math::Right(yaw), Vec3(0, 0, -1));
  Quat pitch = math::Euler(90, 0, 0);
  ExpectNear(math::Forward(pitch), Vec3(0, -1, 0));  // positive x pitches the nose down
}

TEST_F(EngineTransformTest, SetParentKeepingTheWorldPose) {
  // The offset from parent to child is (-10, 0, 1). Along the parent's right, (0, 0, -1), that is
  // -1, and along its forward, (1, 0, 0), it is -10. Divided by the scale of 2 these give the
  // local -0.5 and -5 expected below.
  child->SetParent(parent, true);
  ExpectNear(child->position(), Vec3(0, 0, 1));
  ExpectNear(child->forward(), Vec3(0, 0, 1));
  ExpectNear(child->lossyScale(), Vec3(1, 1, 1));
  // world (0,0,1) seen from a parent at (10,0,0), turned 90 to the right and scaled 2
  ExpectNear(child->localPosition, Vec3(-0.5f, 0, -5));
  ExpectNear(child->localScale, Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(EngineTransformTest, SetParentKeepingTheLocalPose) {
  child->SetParent(parent, false);
  ExpectNear(child->localPosition, Vec3(0, 0, 1));
  ExpectNear(child->position(), Vec3(12, 0, 0));  // one forward, scaled 2, along the parent's +x
  ExpectNear(child->forward(), Vec3(1, 0, 0));
}

TEST_F(EngineTransformTest, WorldPositionFollowsTheParent) {
  child->SetParent(parent, false);
  parent->localPosition = Vec3(0, 3, 0);
  // The parent's old x of 10 is gone and its y is 3; the child's one unit forward, scaled by 2,
  // still points along +x, so it lands at (2, 3, 0).
  ExpectNear(child->position(), Vec3(2, 3, 0));
  // The argument is a world position, so the local one has to be worked back through the parent's
  // turn and scale.
  child->SetPosition(Vec3(0, 0, 0));
  ExpectNear(child->position(), Vec3(0, 0, 0));
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(Vec3(1, 2, 3))), Vec3(1, 2, 3));
}

TEST_F(EngineTransformTest, UnparentingKeepsTheWorldPose) {
  child->SetParent(parent, false);
  Vec3 world = child->position();
  child->SetParent(nullptr, true);
  EXPECT_EQ(child->parent(), nullptr);
  ExpectNear(child->localPosition, world);
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(EngineTransformTest, ParentingThatWouldMakeACycleIsRefused) {
  child->SetParent(parent);
  parent->SetParent(child);
  // The second call must leave both links as they were. With each node above the other, a walk up
  // the tree such as ReferenceMatrix would never end.
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
}

TEST_F(EngineTransformTest, LookAtFacesTheTarget) {
  child->localPosition = Vec3(1, 1, 1);
  child->LookAt(Vec3(1, 1, 5));
  ExpectNear(child->forward(), Vec3(0, 0, 1));
  // From (1, 1, 1) this target lies 4 units along -x at the same height, so the look is level and
  // up stays +y.
  child->LookAt(Vec3(-3, 1, 1));
  ExpectNear(child->forward(), Vec3(-1, 0, 0));
  ExpectNear(child->up(), Vec3(0, 1, 0));
}

class EngineEulerRoundTrip : public ::testing::TestWithParam<Vec3> {};

// The angles themselves need not match: -30 has to come back within 0 to 360, and at x = 90 the y
// and z turns share an axis, so many triples give one rotation.
TEST_P(EngineEulerRoundTrip, AnglesComeBackAsTheSameRotation) {
  Quat q = math::Euler(GetParam());
  Vec3 back = math::EulerAngles(q);
  for (float a : {back.x, back.y, back.z}) {
    EXPECT_GE(a, 0.0f);
    // The bound is strict on purpose: in float, 360 plus a tiny negative angle such as -1e-6
    // rounds to exactly 360, which has to read as 0.
    EXPECT_LT(a, 360.0f);
  }
  EXPECT_LT(math::Angle(math::Euler(back), q), 0.05f) << back.x << " " << back.y << " " << back.z;
}

INSTANTIATE_TEST_SUITE_P(Angles, EngineEulerRoundTrip,
                         ::testing::Values(Vec3(0, 0, 0), Vec3(30, 0, 0), Vec3(0, 45, 0), Vec3(0, 0, 60),
                                           Vec3(10, 20, 30), Vec3(-30, 200, 15), Vec3(89, 10, 5),
                                           Vec3(90, 30, 0), Vec3(-90, 0, 45), Vec3(270, 359, 1),
                                           Vec3(45, -135, 170), Vec3(179, 1, -179)));

// World poses are kept between uses; every way a pose up the tree can change must reach them. The
// reference works the pose out from the local fields alone, every time.
Mat4 ReferenceMatrix(const Transform* t) {
  // Read from the right: a point is scaled, then turned, then moved. Another order would let the
  // scale or turn act on the node's own position.
  Mat4 local = glm::translate(Mat4(1), t->localPosition) * glm::mat4_cast(t->localRotation) *
               glm::scale(Mat4(1), t->localScale);
  return t->parent() ? ReferenceMatrix(t->parent()) * local : local;
}
Quat ReferenceRotation(const Transform* t) {
  // Normalising at each level keeps rounding errors from growing with the depth of the tree.
  return t->parent() ? glm::normalize(ReferenceRotation(t->parent()) * t->localRotation) : t->localRotation;
}
Vec3 ReferenceScale(const Transform* t) {
  // A plain product per axis that ignores rotation. Under a turned parent with uneven scale it
  // differs from the scale within the matrix; lossyScale is held to this product.
  return t->parent() ? ReferenceScale(t->parent()) * t->localScale : t->localScale;
}

TEST_F(EngineTransformTest, KeptWorldPosesFollowEveryChangeUpTheTree) {
  // The fixed seed repeats the same sequence on a given standard library, so the step number in a
  // failure leads back to the same change.
  std::mt19937 rng(11);
  auto u = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  std::vector<Transform*> nodes{parent, child};
  for (int i = 0; i < 8; ++i)
    nodes.push_back(GameObject::Create(std::string("n").append(std::to_string(i)))->transform());
  auto pick = [&] { return nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(rng)]; };
  for (int step = 0; step < 800; ++step) {
    Transform* t = pick();
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
      case 0: t->localPosition = Vec3(u(-5, 5), u(-5, 5), u(-5, 5)); break;
      case 1: t->localRotation = math::Euler(u(-180, 180), u(-180, 180), u(-180, 180)); break;
      // Scales stay between 0.5 and 2, well away from zero, because keeping a world pose under a
      // new parent divides by them.
      case 2: t->localScale = Vec3(u(0.5f, 2), u(0.5f, 2), u(0.5f, 2)); break;
      case 3:
        // One time in five the node is unparented. Otherwise the pick may be the node itself or
        // one below it, which must be refused, or the reference functions would recurse without
        // end. Odd steps keep the local pose, even steps the world pose.
        t->SetParent(std::uniform_int_distribution<int>(0, 4)(rng) == 0 ? nullptr : pick(), step % 2 == 0);
        break;
      case 4: t->SetPosition(Vec3(u(-5, 5), u(-5, 5), u(-5, 5))); break;
      case 5: t->Rotate(Vec3(0, u(-90, 90), 0)); break;
    }
    // Read some poses between changes, so kept results exist to go stale.
    for (int k = 0; k < 3; ++k) {
      Transform* q = pick();
      Mat4 want = ReferenceMatrix(q);
      Mat4 got = q->localToWorldMatrix();
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
          ASSERT_NEAR(got[c][r], want[c][r], 1e-3f * (1 + std::abs(want[c][r]))) << "step " << step;
      Vec3 p = q->position();
      // Column 3 of the matrix holds the translation. The tolerance grows with distance, as float
      // error does.
      ASSERT_NEAR(glm::distance(p, Vec3(want[3])), 0, 1e-3f * (1 + glm::length(p))) << "step " << step;
      // A quaternion and its negative are the same rotation, so the size of the dot product is
      // compared with 1, not its sign.
      ASSERT_GT(std::abs(glm::dot(q->rotation(), ReferenceRotation(q))), 1 - 1e-4f) << "step " << step;
      ASSERT_NEAR(glm::distance(q->lossyScale(), ReferenceScale(q)), 0, 1e-3f) << "step " << step;
    }
  }
}

TEST(EngineEulerAngles, PlainAnglesReadBackUnchanged) {
  ExpectNear(math::EulerAngles(math::Euler(10, 20, 30)), Vec3(10, 20, 30), 1e-3f);
  ExpectNear(math::EulerAngles(math::Euler(-30, 0, 0)), Vec3(330, 0, 0), 1e-3f);
}

TEST(EngineEulerAngles, ZIsAppliedFirstThenXThenY) {
  // Quaternion products act from right to left, so the z turn written last comes first. Euler
  // takes its angles in the order x, y, z: 20, 40, 30.
  Quat composed = math::AngleAxis(40, Vec3(0, 1, 0)) * math::AngleAxis(20, Vec3(1, 0, 0)) *
                  math::AngleAxis(30, Vec3(0, 0, 1));
  EXPECT_LT(math::Angle(math::Euler(20, 40, 30), composed), 1e-3f);
}

struct LookCase {
  Vec3 forward;
  Vec3 up;
};

class EngineLookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(EngineLookRotationTest, ForwardPointsAlongTheGivenDirection) {
  Quat q = math::LookRotation(GetParam().forward, GetParam().up);
  ExpectNear(math::Forward(q), glm::normalize(GetParam().forward));
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
  // the rotation's up leans towards the requested up, unless the two are parallel
  Vec3 f = glm::normalize(GetParam().forward);
  // Forward (0, 1, 0) with the same up gives a zero cross product and skips this check. The steep
  // (0, -3, 0.1) gives about 0.033 and is still held to it.
  if (glm::length(glm::cross(f, GetParam().up)) > 1e-3f) {
    EXPECT_GT(glm::dot(math::Up(q), GetParam().up), 0);
  }
  ExpectNear(glm::cross(math::Up(q), math::Forward(q)), math::Right(q));  // left-handed basis
}

INSTANTIATE_TEST_SUITE_P(Directions, EngineLookRotationTest,
                         ::testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}}, LookCase{{1, 0, 0}, {0, 1, 0}},
                                           LookCase{{0, 0, -1}, {0, 1, 0}}, LookCase{{1, 1, 1}, {0, 1, 0}},
                                           LookCase{{0, -3, 0.1f}, {0, 1, 0}}, LookCase{{0, 1, 0}, {0, 1, 0}},
                                           LookCase{{0, 0, 1}, {1, 0, 0}}));

TEST(EngineLookRotation, FacingForwardIsTheIdentity) {
  // The direction has length 5, so this also shows that its length does not affect the rotation.
  EXPECT_LT(math::Angle(math::LookRotation(Vec3(0, 0, 5)), math::Identity()), 1e-3f);
}

}  // namespace
}  // namespace ls::test
