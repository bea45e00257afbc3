// The scene helpers and the last-bullet effect: rides and lifts, triggers, pose colliders, timed
// removal, spin, the seeded generator, and the bullet's aim and life.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "play/DestroySOund.h"
#include "play/EdgeClimbTriggerActivate.h"
#include "play/HurdleCollisionHandler.h"
#include "play/LastBullet.h"
#include "play/MeshColliderUpdate.h"
#include "play/Rotate.h"
#include "play/Xorshift.h"

using namespace ls;

namespace {

// Advances the game by n fixed steps, so n frames at the default step are n/60 real seconds,
// before any time scale. Input::BeginFrame comes after each engine frame, which keeps the input
// frame in step with the engine's.
void Frames(Engine& e, int n, double dt = 1.0 / 60) {
  for (int i = 0; i < n; ++i) {
    e.Frame(dt);
    Input::BeginFrame();
  }
}

TEST(XorshiftTest, SeedsAndDrawsAsSpecified) {
  Xorshift zero(0);
  EXPECT_EQ(zero._vec, (std::array<uint32_t, 4>{1u, 1812433255u, 1900727105u, 1208447044u}));
  float first = zero.Random();
  // One step of the recurrence with shifts 11, 8 and 19: x = 1 gives t = 2049, then 2049 ^ 8 =
  // 2057; w >> 19 is 2304, and 2304 ^ 2057 = 265. Here the xor with w adds exactly 265 to
  // 1208447044. The returned float is this word over 2^32.
  EXPECT_EQ(zero._vec[3], 1208447309u);
  EXPECT_EQ(zero._vec[0], 1812433255u) << "the state shifts down one word";
  EXPECT_NEAR(first, 0.2813636f, 1e-6f);

  // Both ends of [0, 1] can come out: w' = 0 gives 0, w' near 2^32 rounds to exactly 1.
  struct Case {
    std::array<uint32_t, 4> state;
    float expected;
  } cases[] = {
      {{0, 0, 0, 0}, 0.0f},
      {{0, 0, 0, 0xffffe000u}, 1.0f},                 // t = 0, w' = w ^ (w >> 19) = 0xffffffff
      {{0, 0, 0, 0xffffa000u}, 0.9999961853027344f},  // a little lower stays below 1
  };
  for (const Case& c : cases) {
    Xorshift x(1);
    // Replaces whatever the seed produced, so the case depends on these four words alone.
    x._vec = c.state;
    // Compared exactly, because the rounding to float is what is under test. In the last case w'
    // is 0xffffbfff, which is 16385 / 2^32 below 1 and rounds to 1 - 2^-18. Since 1 itself can be
    // returned, scaling a draw by a count can give the count.
    EXPECT_EQ(x.Random(), c.expected);
  }
  Xorshift a(42), b(42), other(43);
  for (int i = 0; i < 100; ++i) {
    float va = a.Random();
    EXPECT_EQ(va, b.Random());
    EXPECT_GE(va, 0.0f);
    EXPECT_LE(va, 1.0f);
  }
  // Fresh generators are needed here: a and b have moved on by 100 draws, while other has not
  // drawn yet.
  EXPECT_NE(Xorshift(42)._vec, other._vec);
}

TEST(RotateTest, TurnsPerFrameSoTheRateFollowsTheFrameRate) {
  struct Case {
    int fps;
    // Half a degree for each frame, whatever its length: 60 frames give 30 degrees and 30 frames
    // give 15 over the same second.
    float degreesAfterOneSecond;
  } cases[] = {{60, 30}, {30, 15}};
  for (const Case& c : cases) {
    Engine engine;
    GameObject* sign = GameObject::Create("sign");
    sign->AddComponent<Rotate>();
    Frames(engine, c.fps, 1.0 / c.fps);
    EXPECT_NEAR(sign->transform()->localEulerAngles().y, c.degreesAfterOneSecond, 1e-3f) << c.fps;
  }
}

TEST(DestroySOundTest, RemovesItsObjectTwoScaledSecondsAfterEnable) {
  Engine engine;
  GameObject* fx = GameObject::Create("fx");
  fx->AddComponent<DestroySOund>();
  Time::SetTimeScale(0.5f);
  Frames(engine, 230);  // 3.8 real seconds, 1.9 scaled
  EXPECT_NE(GameObject::Find("fx"), nullptr);
  // 242 frames are 4.03 real seconds, or 2.02 scaled, so the two checks lie on either side of the
  // two-second mark. A timer on real time would already have failed the first one.
  Frames(engine, 12);
  EXPECT_EQ(GameObject::Find("fx"), nullptr);
  Time::SetTimeScale(1);
}

// Gives each test a turned camera and a shooter whose bullet is found by template name. The engine
// member is built before SetUp makes any object; cam and lb are plain pointers into its scene and
// own nothing. MuzzlePoint stays unset, so a test that wants a flash has to supply it.
class LastBulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Templates::Register("TestBullet",
                        [](Transform* parent) { return GameObject::Create("TestBullet", parent); });
    Templates::Register("TestFlash",
                        [](Transform* parent) { return GameObject::Create("TestFlash", parent); });
    GameObject* camObj = GameObject::Create("Cam");
    camObj->transform()->localPosition = {1, 2, 3};
    // Turned off the world axes on purpose: with an unrotated camera, a deviation applied in
    // camera axes would look the same as one applied in world axes.
    camObj->transform()->localRotation = math::Euler(10, 30, 0);
    cam = camObj->AddComponent<Camera>();
    GameObject* holder = GameObject::Create("Shooter");
    lb = holder->AddComponent<LastBullet>();
    lb->Bullets = "TestBullet";
    lb->NormalCamera = cam;
  }
  Engine engine;
  Camera* cam = nullptr;
  LastBullet* lb = nullptr;
};

TEST_F(LastBulletTest, SpawnsAtTheViewCentreAlongTheViewWithinTheSpread) {
  GameObject* b = lb->FinalBullet();
  ASSERT_NE(b, nullptr);
  Vec3 p = b->transform()->position();
  EXPECT_NEAR(glm::distance(p, cam->transform()->position()), 0.0f, 1e-4f);
  Vec3 f = b->transform()->forward(), cf = cam->transform()->forward();
  EXPECT_NEAR(glm::dot(f, cf), 1.0f, 1e-6f) << "spread 0 and no offset point exactly along the view";
  EXPECT_EQ(GameObject::Find("TestFlash"), nullptr) << "no muzzle point, no flash";

  // Spread 10: each component of the deviation lies in [-0.010, 0.009] before the offset.
  lb->Spread = 10;
  std::vector<std::pair<int, int>> asked;
  // A fixed seed makes the run repeatable.
  std::mt19937 rng(7);
  // The hook's bounds are both inclusive, as those of uniform_int_distribution are. Spread 10
  // therefore asks for -10 to 9, leaving out +10.
  lb->randomRange = [&](int a, int z) {
    asked.emplace_back(a, z);
    return std::uniform_int_distribution<int>(a, z)(rng);
  };
  for (int i = 0; i < 300; ++i) lb->FinalBullet();
  ASSERT_FALSE(asked.empty());
  for (auto& [a, z] : asked) {
    EXPECT_EQ(a, -10);
    EXPECT_EQ(z, 9);
  }
  EXPECT_EQ(asked.size(), 900u) << "three draws per bullet";

  // The extremes of the draws land on the direction as thousandths, in world axes.
  int seq[] = {-10, 9, -10};
  int k = 0;
  // Hands out one value per call, in the order x, y, z. The order matters, since y gets the 9 and
  // the other two get -10.
  lb->randomRange = [&](int, int) { return seq[k++ % 3]; };
  Vec3 extreme = lb->FinalBullet()->transform()->forward();
  Vec3 expect = glm::normalize(cf + Vec3(-0.010f, 0.009f, -0.010f));
  EXPECT_NEAR(glm::distance(extreme, expect), 0.0f, 1e-5f);

  // With the real generator the pointing direction stays within the spread of the view.
  lb->randomRange = nullptr;
  for (int i = 0; i < 300; ++i) {
    Vec3 d = lb->FinalBullet()->transform()->forward();
    // d is normalise(cf + e) with |e_i| <= 0.010: the angle to the view is under 1 degree.
    EXPECT_GT(glm::dot(d, cf), std::cos(1.0f * math::Deg2Rad));
  }

  // Offset (5, -3) and no spread: the direction is the view plus (0.005, -0.003, 0).
  lb->Spread = 0;
  lb->Offset = {5, -3};
  Vec3 want = glm::normalize(cf + Vec3(0.005f, -0.003f, 0));
  Vec3 got = lb->FinalBullet()->transform()->forward();
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(LastBulletTest, BulletGoesAfterItsLifeInScaledTimeAndTheFlashFollowsTheMuzzle) {
  GameObject* muzzle = GameObject::Create("Muzzle");
  muzzle->transform()->localPosition = {0, 1, 0};
  lb->MuzzlePoint = muzzle;
  lb->MuzzleFX = "TestFlash";
  // A handle tests false once its object is gone, so it can be checked after the removal, when a
  // plain pointer would dangle.
  Handle<GameObject> bullet = lb->FinalBullet();
  GameObject* flash = GameObject::Find("TestFlash");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->transform()->parent(), muzzle->transform());
  Handle<GameObject> flashH = flash;

  Time::SetTimeScale(0.5f);
  Frames(engine, 5 * 120 - 12);  // 4.9 scaled seconds
  EXPECT_TRUE(bullet);
  EXPECT_FALSE(flashH) << "the flash goes after 3 seconds";
  // At half speed 120 frames make one scaled second. The total of 612 frames is 5.1 scaled
  // seconds, so the five-second life is bracketed by 0.1 on each side.
  Frames(engine, 24);
  EXPECT_FALSE(bullet);
  Time::SetTimeScale(1);

  lb->Bullets.clear();
  EXPECT_EQ(lb->FinalBullet(), nullptr) << "no template, nothing";
}

// A "cubeMove" platform: the handler box sits on the deck, the deck is the carrier two levels under
// the animated root, and the clip slides the rail 12 m along x.
class HurdleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high, so its top lies at y = 0 and the heights below are measured from there.
    ground->transform()->localPosition = {0, -0.5f, 0};
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
  }
  // Builds an obstacle at rest and returns its root. Each call overwrites handler and boundary, so
  // a test must finish with one platform's before it builds the next.
  GameObject* Platform(const std::string& handlerName, const char* clipName, float clipLength, Vec3 at) {
    GameObject* root = GameObject::Create("Obstacle");
    root->transform()->localPosition = at;
    GameObject* rail = GameObject::Create("Rail", root->transform());
    GameObject* deck = GameObject::Create("Deck", rail->transform());
    deck->AddComponent<BoxCollider>()->SetSize({3, 0.4f, 3});
    auto* anim = root->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>(clipName, clipLength);
    // The key's path is relative to the animated root. The rail covers 12 m in clipLength seconds
    // whatever the clip is called, so a 6 second clip moves at 2 m/s.
    clip->AddPositionKey("Rail", 0, {0, 0, 0});
    clip->AddPositionKey("Rail", clipLength, {12, 0, 0});
    anim->AddClip(clip);
    // Nothing moves until the handler switches the animator on, which is also how the tests tell
    // that an obstacle has started.
    anim->SetEnabled(false);

    GameObject* touch = GameObject::Create(handlerName, deck->transform());
    // The deck's top is at local y = 0.2 and this box spans 0.2 to 0.3, so a falling player meets
    // the handler's box before the deck.
    touch->transform()->localPosition = {0, 0.25f, 0};
    touch->AddComponent<BoxCollider>()->SetSize({3, 0.1f, 3});
    handler = touch->AddComponent<HurdleCollisionHandler>();
    handler->objs.push_back(root);
    boundary = GameObject::Create("Boundary");
    boundary->SetActive(false);
    handler->boundary = boundary;
    return root;
  }
  Engine engine;
  HurdleCollisionHandler* handler = nullptr;
  GameObject* boundary = nullptr;
};

TEST_F(HurdleTest, RideLastsTheClipOrFourSecondsThenReleasesThePlayer) {
  struct Case {
    const char* handlerName;
    const char* clip;
    float clipLength;
    float expectedRide;
    bool carries;
  } cases[] = {
      {"cubeMove_1", "CubeMove", 6, 6, true},
      {"cubeup_lift", "Raise", 7, 4, false},  // no clip of the three names: 4 seconds
      {"cubeup_2", "CubeDown", 3, 3, false},
  };
  for (const Case& c : cases) {
    GameObject* root = Platform(c.handlerName, c.clip, c.clipLength, {0, 0.2f, 0});
    // The ride ends by removing the handler's object, so its end is watched through a handle and
    // not through the member pointer.
    Handle<GameObject> handlerObject = handler->gameObject();
    FpsPlayer* player = FpsPlayer::Build({0, 2.0f, 0});
    auto* rb = player->GetComponent<Rigidbody>();
    // Taken before the landing, to compare with the mass after the release.
    const float mass = rb->mass();
    // Falls onto the obstacle: the collision starts the ride.
    double start = -1;
    // Allows up to two seconds for the fall. The start is read from the clock after the frame that
    // switched the animator on, so it can be late by about a frame.
    for (int i = 0; i < 120 && start < 0; ++i) {
      Frames(engine, 1);
      if (root->GetComponent<Animator>()->enabled()) start = Time::timeAsDouble();
    }
    ASSERT_GE(start, 0) << c.handlerName;
    if (c.carries) {
      // Sideways motion is frozen so that the parent carries the player, while y stays free.
      EXPECT_EQ(rb->constraints(), uint32_t(FreezeRotation | FreezePositionX | FreezePositionZ));
      EXPECT_TRUE(boundary->activeSelf());
      EXPECT_EQ(player->transform()->parent(), root->transform()->Find("Rail/Deck"));
    }
    // Stops 0.05 s, or three frames, before the expected end and checks on every frame that the
    // ride has not ended early. The six frames that follow go about 0.05 s past it.
    while (Time::timeAsDouble() < start + c.expectedRide - 0.05) {
      Frames(engine, 1);
      ASSERT_TRUE(handlerObject) << c.handlerName << " ended early at " << Time::timeAsDouble() - start;
    }
    if (c.carries) {
      // For the 6 second clip this is 12 * 5.95 / 6 = 11.9 m. The 0.3 m tolerance equals 0.15 s of
      // travel.
      EXPECT_NEAR(player->transform()->position().x, 12 * (c.expectedRide - 0.05f) / c.clipLength, 0.3f)
          << "the player rode along";
    }
    Frames(engine, 6);
    EXPECT_FALSE(handlerObject) << c.handlerName << ": the handler's object is gone";
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(rb->constraints(), uint32_t(ConstraintsNone));
    EXPECT_EQ(rb->mass(), mass);
    EXPECT_FALSE(boundary->activeSelf());
    Destroy(player->gameObject());
    Destroy(root);
    Destroy(boundary);
    // Lets the requested removals take effect before the next case builds on the same spot.
    Frames(engine, 1);
  }
}

TEST_F(HurdleTest, TriggersStartObstaclesUnlessNamedSpeedUpOrSpeedDown) {
  struct Case {
    const char* name;
    bool starts;
  } cases[] = {{"zone", true}, {"speedUp zone", false}, {"zone speedDown", false}};
  for (const Case& c : cases) {
    // Stands 30 m from the player, who therefore can't land on it: only the zone's own handler can
    // start it.
    GameObject* root = Platform("plain", "CubeMove", 6, {30, 0.2f, 0});
    GameObject* zone = GameObject::Create(c.name);
    zone->transform()->localPosition = {0, 1, 0};
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({3, 2, 3});
    // The zone spans y = 0 to 2 and the player is built inside it, so contact needs no movement.
    box->isTrigger = true;
    auto* h = zone->AddComponent<HurdleCollisionHandler>();
    h->objs.push_back(root);
    FpsPlayer* player = FpsPlayer::Build({0, 1.0f, 0});
    Frames(engine, 10);
    EXPECT_EQ(root->GetComponent<Animator>()->enabled(), c.starts) << c.name;
    Destroy(player->gameObject());
    Destroy(root);
    Destroy(zone);
    Frames(engine, 1);
  }
}

TEST_F(HurdleTest, EdgeTriggerArmsTheSecondTrigger) {
  GameObject* first = GameObject::Create("EdgeA");
  first->transform()->localPosition = {0, 1, 0};
  auto* a = first->AddComponent<BoxCollider>();
  a->SetSize({2, 2, 2});
  a->isTrigger = true;
  GameObject* second = GameObject::Create("EdgeB");
  auto* b = second->AddComponent<BoxCollider>();
  b->isTrigger = true;
  b->SetEnabled(false);
  first->AddComponent<EdgeClimbTriggerActivate>()->triggerToActivate = b;
  // With no moving body in the zone yet, these frames show that the second trigger doesn't arm by
  // itself.
  Frames(engine, 5);
  EXPECT_FALSE(b->enabled());
  GameObject* crate = GameObject::Create("Crate");  // any collider counts, not only the player
  crate->transform()->localPosition = {0, 4, 0};
  crate->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  crate->AddComponent<Rigidbody>();
  // The crate's underside has 1.75 m to fall to the zone's top, about 0.6 s under normal gravity,
  // so one second is enough.
  Frames(engine, 60);
  EXPECT_TRUE(b->enabled());
}

TEST(MeshColliderUpdateTest, ShapeFollowsThePoseOnlyWhenUpdated) {
  Engine engine;
  GameObject* figure = GameObject::Create("Figure");
  GameObject* arm = GameObject::Create("Arm", figure->transform());
  auto mesh = meshes::Box({0.2f, 2, 0.2f});
  // The box now spans y = -2 to 0 with its pivot at the top, so turning the arm swings the whole
  // length.
  for (auto& p : mesh->positions) p.y -= 1;  // hangs down from the shoulder
  auto* smr = figure->AddComponent<SkinnedMeshRenderer>();
  smr->sharedMesh = mesh;
  // Every vertex follows bone 0 with full weight, so the arm alone decides the shape. The count is
  // taken from the mesh and has to match it.
  smr->weights.assign(mesh->positions.size(), BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
  smr->SetBones({arm->transform()});
  figure->AddComponent<MeshCollider>();
  auto* upd = figure->AddComponent<MeshColliderUpdate>();
  upd->UpdateCollider();
  Frames(engine, 1);
  // Passes at y = -1.5, inside the hanging arm. Once turned by 90 degrees the arm lies along x
  // within 0.1 of y = 0, and the ray goes under it.
  auto hits = [] { return Physics::Raycast({-5, -1.5f, 0}, {1, 0, 0}); };
  EXPECT_TRUE(hits()) << "the hanging arm is in the way";
  arm->transform()->localRotation = math::Euler(0, 0, 90);  // raised sideways
  Frames(engine, 1);
  EXPECT_TRUE(hits()) << "not updated yet: the old shape stays";
  upd->UpdateCollider();
  Frames(engine, 1);
  EXPECT_FALSE(hits());
}

}  // namespace
