// Clips, the animation controller, value tweens and skinning.
#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/anim/ValueTween.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using namespace ls;

namespace {

// Checks clips, the controller, tweens and skinning by building small object trees, setting times
// or running 1/60 s frames, and comparing the resulting transforms and vertices. Clips are sampled
// directly at a given time, the controller and tweens advance with engine frames, and skinning is
// tested both by an explicit Bake and through the mesh a renderer draws. Each test constructs its
// own Engine before creating objects. Vectors are compared one component at a time within eps,
// since interpolation and rotation leave rounding errors.
void ExpectVec(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(AnimationClipTest, SamplesKeysOfNamedChildren) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* arm = GameObject::Create("arm", root->transform());
  GameObject* hand = GameObject::Create("hand", arm->transform());
  AnimationClip clip("Wave", 2, false);
  clip.AddPositionKey("arm", 2, {0, 4, 0});  // out of order on purpose
  clip.AddPositionKey("arm", 0, {0, 0, 0});
  clip.AddRotationKey("arm/hand", 0, math::Identity());
  clip.AddRotationKey("arm/hand", 2, math::Euler(0, 90, 0));
  // No child has this path; sampling must skip the key and still pose the others.
  clip.AddScaleKey("missing/child", 1, {2, 2, 2});

  // Between keys the value is interpolated: at 1 s the arm is halfway from 0 to 4, so 2. Times
  // outside the clip clamp to its ends, so 5 s gives the 2 s pose and -1 s the pose at 0.
  struct Case {
    float time;
    float armY;
    float handYaw;
  } cases[] = {{0, 0, 0}, {1, 2, 45}, {2, 4, 90}, {5, 4, 90}, {-1, 0, 0}};
  for (const Case& c : cases) {
    clip.Sample(root->transform(), c.time);
    EXPECT_NEAR(arm->transform()->localPosition.y, c.armY, 1e-4f) << c.time;
    EXPECT_NEAR(hand->transform()->localEulerAngles().y, c.handYaw, 0.05f) << c.time;
  }
  AnimationClip looping("Spin", 2, true);
  looping.AddPositionKey("", 0, {0, 0, 0});
  looping.AddPositionKey("", 2, {2, 0, 0});
  looping.Sample(root->transform(), 3);
  EXPECT_NEAR(root->transform()->localPosition.x, 1.0f, 1e-4f) << "3 s into a 2 s loop is 1 s";
}

TEST(AnimatorTest, PlaysItsDefaultClipWhenEnabledAndHoldsTheLastPose) {
  Engine engine;
  GameObject* root = GameObject::Create("lift");
  GameObject* cab = GameObject::Create("cab", root->transform());
  auto* anim = root->AddComponent<Animator>();
  // Disabled before clips are added, so that nothing starts until the controller is enabled below.
  anim->SetEnabled(false);
  auto up = std::make_shared<AnimationClip>("CubeUp", 3);
  up->AddPositionKey("cab", 0, {0, 0, 0});
  up->AddPositionKey("cab", 3, {0, 6, 0});
  auto idle = std::make_shared<AnimationClip>("Idle", 1, true);
  anim->AddClip(up);
  anim->AddClip(idle);
  ASSERT_EQ(anim->clips().size(), 2u);
  EXPECT_EQ(anim->clips()[0]->name, "CubeUp");
  EXPECT_EQ(anim->clips()[0]->length, 3.0f);

  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
  EXPECT_FALSE(anim->isPlaying()) << "a disabled controller plays nothing";
  EXPECT_EQ(cab->transform()->localPosition.y, 0.0f);

  anim->SetEnabled(true);
  // The first clip added, CubeUp, is the default; enabling starts it without a Play call.
  EXPECT_EQ(anim->currentClip(), "CubeUp");
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60);
  // 90 frames are 1.5 s of 3 s, so the cab is at 3 of 6; the tolerance allows for one frame of
  // travel, 6 / 180 = 0.033.
  EXPECT_NEAR(cab->transform()->localPosition.y, 3.0f, 0.05f);
  for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
  // 210 frames, or 3.5 s, pass the end of this non-looping clip, so the last key's height is held.
  EXPECT_NEAR(cab->transform()->localPosition.y, 6.0f, 1e-4f);
  EXPECT_FALSE(anim->isPlaying());

  Log::Clear();
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_EQ(Log::Count("no clip named Nope"), 1u);
  EXPECT_EQ(anim->currentClip(), "CubeUp");
}

TEST(ValueTweenTest, PlaysForwardAndBackwardById) {
  Engine engine;
  GameObject* mag = GameObject::Create("mag");
  auto* drop = mag->AddComponent<ValueTween>();
  // Moved in whole: GCC 12 at -O3 warns of an overlapping copy when a new string is assigned a literal.
  drop->id = std::string("1");
  drop->from = Vec4(0, 0, 0, 0);
  drop->to = Vec4(0, -0.2f, 0, 0);
  drop->duration = 0.5f;
  auto* other = mag->AddComponent<ValueTween>();
  other->id = std::string("2");
  other->property = TweenProperty::LocalScale;
  other->from = Vec4(1);
  other->to = Vec4(3);
  engine.Frame(1.0 / 60);

  // The return value counts the tweens with that id: 1 here, and 0 for the unknown id at the end.
  EXPECT_EQ(ValueTween::PlayForwardById(mag, "1"), 1);
  for (int i = 0; i < 15; ++i) engine.Frame(1.0 / 60);
  // 15 frames are 0.25 s of the 0.5 s tween, so half of -0.2.
  EXPECT_NEAR(mag->transform()->localPosition.y, -0.1f, 1e-3f);
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
  EXPECT_NEAR(mag->transform()->localPosition.y, -0.2f, 1e-5f);
  EXPECT_FALSE(drop->isPlaying());
  EXPECT_FALSE(other->isPlaying()) << "another id is left alone";
  EXPECT_EQ(mag->transform()->localScale, Vec3(1));

  ValueTween::PlayBackwardById(mag, "1");
  for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
  EXPECT_NEAR(mag->transform()->localPosition.y, 0.0f, 1e-5f);
  EXPECT_EQ(ValueTween::PlayForwardById(mag, "9"), 0);
}

TEST(SkinnedMeshTest, BakeFollowsWeightedBones) {
  Engine engine;
  GameObject* figure = GameObject::Create("figure");
  figure->transform()->localPosition = {10, 0, 0};  // baking is in the figure's own space
  GameObject* hip = GameObject::Create("hip", figure->transform());
  GameObject* knee = GameObject::Create("knee", hip->transform());
  knee->transform()->localPosition = {0, -1, 0};
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0, 0, 0}, {0, -1, 0}, {0, -2, 0}, {0, -1.5f, 0}};
  mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
  mesh->indices = {0, 1, 2, 1, 2, 3};
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = mesh;
  BoneWeight onHip, onKnee, half;
  onHip.weight = {1, 0, 0, 0};
  onKnee.bone = {1, 0, 0, 0};
  onKnee.weight = {1, 0, 0, 0};
  half.bone = {0, 1, 0, 0};
  half.weight = {0.5f, 0.5f, 0, 0};
  skin->weights = {onHip, onKnee, onKnee, half};
  // Called after the knee is placed, because the pose at this moment serves as the bind pose; the
  // bone indices in the weights follow this order, hip 0 and knee 1.
  skin->SetBones({hip->transform(), knee->transform()});

  Mesh out;
  ASSERT_TRUE(skin->Bake(out));
  for (size_t i = 0; i < 4; ++i) ExpectVec(out.positions[i], mesh->positions[i]);

  // Bend the knee forward by 90 degrees: the shin swings to +z, the blended vertex halfway.
  knee->transform()->localRotation = math::Euler(-90, 0, 0);
  ASSERT_TRUE(skin->Bake(out));
  ExpectVec(out.positions[0], {0, 0, 0});
  ExpectVec(out.positions[1], {0, -1, 0});
  ExpectVec(out.positions[2], {0, -1, 1});
  // The hip alone keeps this vertex at (0, -1.5, 0) and the knee alone takes it to (0, -1, 0.5);
  // equal weights average them to (0, -1.25, 0.25).
  ExpectVec(out.positions[3], {0, -1.25f, 0.25f});
  EXPECT_EQ(out.indices, mesh->indices);
  // The bend turns about x, so a normal along x is unchanged.
  ExpectVec(out.normals[2], {1, 0, 0});

  // Turning the whole figure leaves its own-space pose alone.
  figure->transform()->localRotation = math::Euler(0, 45, 0);
  ASSERT_TRUE(skin->Bake(out));
  ExpectVec(out.positions[2], {0, -1, 1});

  Log::Clear();
  // Three weights for four vertices: Bake refuses both times but logs the mismatch once.
  skin->weights.pop_back();
  EXPECT_FALSE(skin->Bake(out));
  EXPECT_FALSE(skin->Bake(out));
  EXPECT_EQ(Log::Count("weights do not match"), 1u);
}

// The drawn mesh is baked again only when the pose or the bind mesh moved: a standing figure keeps
// its last bake (and its version, so nothing is uploaded again), and any change still shows.
TEST(SkinnedMeshTest, DrawnPoseBakesOnlyWhenSomethingMoved) {
  Engine engine;
  GameObject* figure = GameObject::Create("figure");
  GameObject* hip = GameObject::Create("hip", figure->transform());
  GameObject* knee = GameObject::Create("knee", hip->transform());
  knee->transform()->localPosition = {0, -1, 0};
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0, 0, 0}, {0, -2, 0}, {1, -2, 0}};
  mesh->indices = {0, 1, 2};
  auto* mr = figure->AddComponent<MeshRenderer>();
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = mesh;
  BoneWeight onHip, onKnee;
  onHip.weight = {1, 0, 0, 0};
  onKnee.bone = {1, 0, 0, 0};
  onKnee.weight = {1, 0, 0, 0};
  skin->weights = {onHip, onKnee, onKnee};
  skin->SetBones({hip->transform(), knee->transform()});

  engine.Frame(1.0 / 60);
  ASSERT_TRUE(mr->mesh);
  // The first frame put a baked mesh on the renderer; posed keeps hold of it so that later bakes
  // into the same object show as version changes.
  std::shared_ptr<Mesh> posed = mr->mesh;
  uint64_t v = posed->version;
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
  EXPECT_EQ(posed->version, v) << "nothing moved";

  figure->transform()->localPosition = {5, 0, 0};
  engine.Frame(1.0 / 60);
  EXPECT_EQ(posed->version, v) << "the figure's own space is unchanged when the whole figure moves";

  knee->transform()->localRotation = math::Euler(-90, 0, 0);
  engine.Frame(1.0 / 60);
  EXPECT_GT(posed->version, v);
  // The vertex hangs 1 below the knee at (0, -1, 0), so the bend moves it to 1 in front.
  ExpectVec(posed->positions[1], {0, -1, 1});
  v = posed->version;

  // The bind mesh edited in place (its version moves) is baked again with the same pose.
  mesh->positions[2] = {2, -2, 0};
  mesh->Touch();
  engine.Frame(1.0 / 60);
  EXPECT_GT(posed->version, v);
  ExpectVec(posed->positions[2], {2, -1, 1});
  v = posed->version;

  // Something else put on the renderer is replaced by a fresh bake.
  mr->mesh = std::make_shared<Mesh>();
  engine.Frame(1.0 / 60);
  ASSERT_NE(mr->mesh, nullptr);
  EXPECT_EQ(mr->mesh->positions.size(), 3u);
  // The pose has not changed since the last bake, so the swapped mesh must be noticed by itself.
  ExpectVec(mr->mesh->positions[1], {0, -1, 1});
}

}  // namespace
