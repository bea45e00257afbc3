// The physics components against a real world: rays, the layer matrix, freezes, riders, contact
// and trigger calls, time scale 0, refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"

using namespace ls;

namespace {

// Any layer of the 32 but the built-in ones; physics knows no game layer.
constexpr int kEnemyLayer = 13;

// Lives on the object under test and tallies the calls that reach it. Both enter calls write
// lastOther, so a trigger entry overwrites the name left by a contact; the exit calls leave it
// alone.
struct ContactCounter : Component {
  int collisionEnter = 0, collisionExit = 0, triggerEnter = 0, triggerExit = 0;
  std::string lastOther;
  void OnCollisionEnter(const Collision& c) override {
    ++collisionEnter;
    lastOther = c.gameObject->name;
  }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
  void OnTriggerEnter(Collider* other) override {
    ++triggerEnter;
    lastOther = other->gameObject()->name;
  }
  void OnTriggerExit(Collider*) override { ++triggerExit; }
};

// Moves its object along x at a fixed speed in game time.
struct Mover : Component {
  // In units per second: at 6 and 60 frames a second the object advances 0.1 a frame.
  float speed = 1;
  void Update() override { transform()->localPosition.x += speed * Time::deltaTime(); }
};

// GoogleTest builds a new fixture for each test, so each one gets its own Engine. The layer matrix
// and the log are reached through static calls and have to be reset by hand.
class PhysicsTest : public ::testing::Test {
 protected:
  // The log is emptied so that tests counting lines start from none, whatever ran before.
  void SetUp() override {
    Physics::ResetLayerCollisions();
    Log::Clear();
  }
  // Reset here as well, so a pair of layers ignored by a test does not stay ignored for whatever
  // runs next in the process.
  void TearDown() override { Physics::ResetLayerCollisions(); }

  // Has no Rigidbody, so it stands where it is put until a script moves it. The size is the full
  // side, not the half: a side of 0.2 at z 5 puts the near face at 4.9.
  GameObject* Box(const std::string& name, Vec3 pos, Vec3 size, int layer = 0, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->localPosition = pos;
    auto* c = g->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->isTrigger = trigger;
    return g;
  }
  // The Rigidbody makes it fall. With the default radius it rests with its centre at y 0.5 on the
  // grounds used here, whose top face lies at y 0.
  GameObject* Ball(const std::string& name, Vec3 pos, float radius = 0.5f, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->localPosition = pos;
    g->AddComponent<SphereCollider>()->SetRadius(radius);
    g->AddComponent<Rigidbody>();
    return g;
  }
  // Rounds to whole frames, so a product that lands a hair under a whole number does not lose one:
  // 0.2 s at 60 is 12 frames. These are real seconds; how much game time passes also depends on
  // the time scale.
  void Run(double seconds, double fps = 60) {
    int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / fps);
  }
  // A miss gives "", so an expected "" means nothing was hit. The hit is read after Raycast has
  // returned true. Triggers count unless the caller turns them off.
  std::string HitName(Vec3 o, Vec3 d, uint32_t mask = Physics::kDefaultRaycastLayers, bool triggers = true) {
    RaycastHit hit;
    if (!Physics::Raycast(o, d, &hit, Physics::kInfinity, mask, triggers)) return "";
    return hit.gameObject->name;
  }

  Engine engine;
};

// Four plates stand in line along z at 3, 5, 7 and 10. The same ray is cast at them with different
// masks and trigger settings, so the name that comes back shows which plates were skipped.
TEST_F(PhysicsTest, RayFindsTheNearestColliderOnItsMask) {
  Box("trigger", {0, 0, 3}, {2, 2, 0.2f}, 0, true);
  GameObject* wall = Box("wall", {0, 0, 5}, {2, 2, 0.2f});
  Box("hidden", {0, 0, 7}, {2, 2, 0.2f}, Physics::kIgnoreRaycastLayer);
  Box("enemy", {0, 0, 10}, {2, 2, 0.2f}, kEnemyLayer);
  engine.Frame(1.0 / 60);

  struct Case {
    const char* what;
    uint32_t mask;
    bool triggers;
    const char* expected;
  } cases[] = {
      {"default mask sees triggers when asked", Physics::kDefaultRaycastLayers, true, "trigger"},
      {"triggers skipped", Physics::kDefaultRaycastLayers, false, "wall"},
      {"enemy layer only", 1u << kEnemyLayer, false, "enemy"},
      {"ignore-raycast layer by name", Physics::GetMask({"Ignore Raycast"}), false, "hidden"},
      {"empty mask", 0u, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, c.mask, c.triggers), c.expected) << c.what;

  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come out in world units. The
  // wall's near face is at 5 - 0.1 = 4.9; measured in lengths of the direction it would be 2.45.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, &hit, Physics::kInfinity, Physics::kDefaultRaycastLayers,
                               false));
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, 4.0f, Physics::kDefaultRaycastLayers, false))
      << "the wall lies beyond the ray's length";

  // Switched off, the wall is gone from rays at once; the default mask then skips "Ignore Raycast".
  wall->SetActive(false);
  // No frame runs between the switch and the ray, so the change may not wait for the next step.
  // With the plate at 7 masked out, the next one is at 10.
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, Physics::kDefaultRaycastLayers, false), "enemy");
  wall->SetActive(true);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, Physics::kDefaultRaycastLayers, false), "wall");
  // Unlike SetActive, Destroy is given a frame before the ray is cast; the test asks nothing about
  // the moment in between.
  Destroy(wall);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, Physics::kDefaultRaycastLayers, false), "enemy");
}

TEST_F(PhysicsTest, RayFollowsMovedAndChildColliders) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = Box("child", {0, 0, 0}, {1, 1, 1});
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->localPosition = {0, 0, 5};
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "child");
  // Only the parent is written; the child's local position stays (0, 0, 5) while its world
  // position becomes (10, 0, 5).
  parent->transform()->localPosition = {10, 0, 0};
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "");
  EXPECT_EQ(HitName({10, 0, 0}, {0, 0, 1}), "child");
  // A collider on a layer that changes leaves the old layer's rays.
  child->layer = kEnemyLayer;
  engine.Frame(1.0 / 60);
  // The mask 1u has the bit of layer 0 alone, the layer the box was created on.
  EXPECT_EQ(HitName({10, 0, 0}, {0, 0, 1}, 1u), "");
  EXPECT_EQ(HitName({10, 0, 0}, {0, 0, 1}, 1u << kEnemyLayer), "child");
}

// Colliders that stand still for many steps are not re-read each step: each way their world shape can
// still change must reach the rays.
TEST_F(PhysicsTest, StandingCollidersFollowSizeScaleAndReparenting) {
  GameObject* top = GameObject::Create("top");
  GameObject* mid = GameObject::Create("mid");
  mid->transform()->SetParent(top->transform(), false);
  GameObject* wall = Box("wall", {0, 0, 0}, {1, 1, 1});
  wall->transform()->SetParent(mid->transform(), false);
  wall->transform()->localPosition = {0, 0, 5};
  // Half a second is 25 steps of 1/50 s, enough for the wall to count as standing before anything
  // about it changes.
  Run(0.5);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "wall");
  // The wall is 1 wide and ends at x 0.5, so a ray at x 3 passes it. The same ray tells the wide
  // shape from the narrow one in the checks below.
  EXPECT_EQ(HitName({3, 0, 0}, {0, 0, 1}), "");
  // A new size at the same pose.
  wall->GetComponent<BoxCollider>()->SetSize({8, 1, 1});
  engine.Frame(1.0 / 60);
  // A width of 8 reaches x 4, past the ray at 3.
  EXPECT_EQ(HitName({3, 0, 0}, {0, 0, 1}), "wall");
  // The grandparent's scale: the wall's own pose and size stay as they were.
  top->transform()->localScale = {0.25f, 1, 1};
  engine.Frame(1.0 / 60);
  // A quarter of 8 is 2, so the wall now ends at x 1: the ray at 3 misses and the one at 0.5 hits.
  EXPECT_EQ(HitName({3, 0, 0}, {0, 0, 1}), "");
  EXPECT_EQ(HitName({0.5f, 0, 0}, {0, 0, 1}), "wall");
  // Back to the first scale: the old shape again.
  top->transform()->localScale = {1, 1, 1};
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({3, 0, 0}, {0, 0, 1}), "wall");
  // Another parent with the local pose kept: the world pose follows the new parent.
  GameObject* other = GameObject::Create("other");
  other->transform()->localPosition = {0, 20, 0};
  // The wall keeps its local (0, 0, 5), which under the new parent means (0, 20, 5) in the world.
  wall->transform()->SetParent(other->transform(), false);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "");
  EXPECT_EQ(HitName({0, 20, 0}, {0, 0, 1}), "wall");
}

// Only awake objects have their bounds refreshed by the world; every other way an object comes to be
// somewhere else must still reach the rays: a body that fell, a body put to sleep and then moved by a
// script, and a standing collider moved each frame.
TEST_F(PhysicsTest, RaysFindFallenSleepingAndScriptMovedObjectsWhereTheyAreNow) {
  Box("ground", {0, -0.5f, 0}, {50, 1, 50});
  GameObject* ball = Ball("ball", {0, 6, 0});
  Run(0.6);
  float y = ball->transform()->position().y;
  // Below 4.9 the top of the ball is under 5.4, so the ray at the old height of 6 cannot graze it.
  // Without this the two rays that follow would prove nothing.
  ASSERT_LT(y, 4.9f) << "the ball falls";
  EXPECT_EQ(HitName({-5, y, 0}, {1, 0, 0}), "ball");
  EXPECT_EQ(HitName({-5, 6, 0}, {1, 0, 0}), "");

  auto* rb = ball->GetComponent<Rigidbody>();
  Run(4);
  // The move below must meet a sleeping body, or this part of the test would repeat the awake
  // case.
  ASSERT_TRUE(rb->IsSleeping()) << "a ball at rest for seconds sleeps";
  // The new place is at resting height, so the ball neither drops nor is pushed out of the ground
  // before the rays look for it.
  ball->transform()->localPosition = {20, 0.5f, 0};
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({20, 0.5f, -5}, {0, 0, 1}), "ball");
  EXPECT_EQ(HitName({0, 0.5f, -5}, {0, 0, 1}), "");

  GameObject* wall = Box("wall", {0, 2, 10}, {1, 1, 1});
  wall->AddComponent<Mover>()->speed = 6;
  for (int i = 0; i < 30; ++i) {
    engine.Frame(1.0 / 60);
    float x = wall->transform()->position().x;
    // The ray is cast right after each frame, at the x the transform reports now.
    ASSERT_EQ(HitName({x, 2, 0}, {0, 0, 1}), "wall") << "frame " << i;
    // The wall's side is 0.5 from its centre, so this ray passes it by 0.2. At 0.1 a frame, a
    // shape more than two frames behind would still be in the way.
    ASSERT_EQ(HitName({x - 0.7f, 2, 0}, {0, 0, 1}), "") << "frame " << i;
  }
}

TEST_F(PhysicsTest, MeshColliderIsRebuiltWhenItsMeshChanges) {
  GameObject* g = GameObject::Create("ground");
  auto* mc = g->AddComponent<MeshCollider>();
  mc->SetSharedMesh(meshes::Plane(10, 10));
  engine.Frame(1.0 / 60);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  auto raised = meshes::Plane(10, 10);
  // The second mesh is raised before the collider sees it, so what changes for the collider is
  // which mesh it holds, not the vertices of one it already has.
  for (auto& p : raised->positions) p.y += 2;
  // Cleared and set again with no frame between: the next frame must build from the last mesh
  // given, and the ray from y 5 must stop at 2, not at 0.
  mc->SetSharedMesh(nullptr);
  mc->SetSharedMesh(raised);
  engine.Frame(1.0 / 60);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, LayerMatrixDecidesContacts) {
  struct Case {
    int ballLayer, groundLayer;
    bool ignore;
    bool restsOnGround;
  } cases[] = {
      {0, 0, false, true},
      {0, kEnemyLayer, false, true},
      {0, kEnemyLayer, true, false},
      {kEnemyLayer, kEnemyLayer, true, false},
  };
  for (const Case& c : cases) {
    // Undoes the pair ignored by the case before, which would otherwise decide this one too.
    Physics::ResetLayerCollisions();
    GameObject* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10}, c.groundLayer);
    GameObject* ball = Ball("ball", {0, 2, 0}, 0.5f, c.ballLayer);
    auto* counter = ball->AddComponent<ContactCounter>();
    // Set after both objects exist but before the first frame, so no contact can begin under the
    // old matrix.
    if (c.ignore) Physics::IgnoreLayerCollision(c.ballLayer, c.groundLayer);
    Run(2);
    float y = ball->transform()->position().y;
    if (c.restsOnGround) {
      EXPECT_NEAR(y, 0.5f, 0.05f) << c.ballLayer << "/" << c.groundLayer;
      // One landing is one call, although the ball goes on touching the ground until the two
      // seconds are over.
      EXPECT_EQ(counter->collisionEnter, 1);
    } else {
      EXPECT_LT(y, -1.0f) << c.ballLayer << "/" << c.groundLayer;
      EXPECT_EQ(counter->collisionEnter, 0);
    }
    Destroy(ground);
    Destroy(ball);
    // Gives the destroyed pair a frame to leave the world, so the next ball cannot land on this
    // case's ground.
    engine.Frame(1.0 / 60);
  }
}

TEST_F(PhysicsTest, FrozenXAndZHoldABodyUntilTheFreezeIsRemoved) {
  Box("ground", {0, -0.5f, 0}, {50, 1, 50});
  GameObject* crate = GameObject::Create("crate");
  crate->transform()->localPosition = {0, 0.5f, 0};
  crate->AddComponent<BoxCollider>();
  auto* rb = crate->AddComponent<Rigidbody>();
  // The flags are joined bit by bit. Y is left out, so gravity and the ground still act on the
  // crate.
  rb->SetConstraints(FreezePositionX | FreezePositionZ | FreezeRotation);
  Run(0.5);
  for (int i = 0; i < 60; ++i) {
    // Pushed again before each frame for a whole second, so the freeze has to hold against a
    // lasting force, not a single knock.
    rb->AddForce({200, 0, 150});
    engine.Frame(1.0 / 60);
  }
  EXPECT_NEAR(crate->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(crate->transform()->position().z, 0.0f, 1e-4f);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f) << "y is free: it still rests on the ground";

  rb->SetConstraints(ConstraintsNone);
  // Takes away the grip of the ground, so that once the freeze is lifted nothing else can hold the
  // crate back. Here it has to travel more than 0.5 in half a second.
  rb->friction = 0;
  for (int i = 0; i < 30; ++i) {
    rb->AddForce({200, 0, 0});
    engine.Frame(1.0 / 60);
  }
  EXPECT_GT(crate->transform()->position().x, 0.5f);
}

// The rider's own x and z are frozen, so friction cannot carry it: what moves it sideways is being
// a child of the platform. The test compares the two distances, then lets the rider go and checks
// that it stays put.
TEST_F(PhysicsTest, RiderOnAMovingKinematicPlatformMovesWithItAndKeepsItsPlaceWhenReleased) {
  GameObject* platform = Box("platform", {0, 0, 0}, {4, 0.5f, 4});
  auto* prb = platform->AddComponent<Rigidbody>();
  // Kinematic, so gravity and the rider's weight leave it alone and its Mover decides where it is.
  prb->isKinematic = true;
  platform->AddComponent<Mover>()->speed = 2;

  GameObject* rider = GameObject::Create("rider");
  // 0.25 for half the platform's thickness plus 1 for half the capsule's height: the rider starts
  // standing, not falling.
  rider->transform()->localPosition = {0, 1.25f, 0};
  rider->AddComponent<CapsuleCollider>()->SetHeight(2);
  auto* rrb = rider->AddComponent<Rigidbody>();
  rrb->SetConstraints(FreezeRotation | FreezePositionX | FreezePositionZ);
  // Before the rider is attached the platform slides about 1 unit beneath it. It is 2 from centre
  // to edge, so the rider still has something to stand on.
  Run(0.5);
  // Passing true keeps the world pose, so the rider does not jump to a place read from its old
  // numbers in the platform's space.
  rider->transform()->SetParent(platform->transform(), true);
  float startX = rider->transform()->position().x;
  float platformStart = platform->transform()->position().x;
  Run(2);
  float platformMoved = platform->transform()->position().x - platformStart;
  EXPECT_NEAR(platformMoved, 4.0f, 0.1f);
  EXPECT_NEAR(rider->transform()->position().x - startX, platformMoved, 0.05f);
  EXPECT_NEAR(rider->transform()->position().y, 1.25f, 0.1f);

  Vec3 before = rider->transform()->position();
  // The world pose is kept again. With false, the local offset would be read as a world position
  // and the rider would be thrown back by the platform's x, by now about 5.
  rider->transform()->SetParent(nullptr, true);
  // The platform stops too, so it stays under the released rider while its place is checked.
  platform->GetComponent<Mover>()->SetEnabled(false);
  Run(0.5);
  Vec3 after = rider->transform()->position();
  EXPECT_NEAR(after.x, before.x, 0.01f);
  EXPECT_NEAR(after.z, before.z, 0.01f);
  EXPECT_NEAR(after.y, before.y, 0.1f);
}

TEST_F(PhysicsTest, ContactAndTriggerCallsComeOncePerBeginningAndPerEntry) {
  Box("ground", {0, -0.5f, 0}, {50, 1, 50});
  // Spans x 4 to 6, so the ball at x 0 with radius 0.5 lands well outside it and the first counts
  // hold the ground contact alone.
  GameObject* zone = Box("zone", {5, 1, 0}, {2, 2, 2}, 0, true);
  auto* zoneCounter = zone->AddComponent<ContactCounter>();
  GameObject* ball = Ball("ball", {0, 2, 0});
  auto* ballCounter = ball->AddComponent<ContactCounter>();
  auto* rb = ball->GetComponent<Rigidbody>();
  Run(1.5);
  EXPECT_EQ(ballCounter->collisionEnter, 1) << "resting on the ground for many steps is one contact";
  EXPECT_EQ(ballCounter->lastOther, "ground");

  // Roll through the trigger and out the far side.
  rb->SetConstraints(FreezePositionY | FreezeRotation);
  for (int i = 0; i < 120; ++i) {
    // Set afresh each frame so that friction cannot slow the ball: 5 for two seconds is about 10
    // units. It starts to overlap the zone near x 3.5 and is clear of it near 6.5.
    rb->SetVelocity({5, 0, 0});
    engine.Frame(1.0 / 60);
  }
  // Being past 8 shows the ball has left the zone, so the exit counts below are due.
  EXPECT_GT(ball->transform()->position().x, 8.0f);
  EXPECT_EQ(zoneCounter->triggerEnter, 1);
  EXPECT_EQ(zoneCounter->triggerExit, 1);
  EXPECT_EQ(ballCounter->triggerEnter, 1) << "both sides hear about the entry";
  EXPECT_EQ(ballCounter->triggerExit, 1);
  EXPECT_EQ(zoneCounter->lastOther, "ball");
  EXPECT_EQ(zoneCounter->collisionEnter, 0) << "a trigger blocks nothing and reports no contact";

  // Lifted off the ground the contact ends once; dropped again it begins once more.
  EXPECT_EQ(ballCounter->collisionExit, 0);
  rb->SetConstraints(FreezeRotation);
  // Stops the roll first, so the ball goes up and comes down over the same spot.
  rb->SetVelocity({0, 0, 0});
  rb->MovePosition(ball->transform()->position() + Vec3(0, 3, 0));
  // Long enough for the exit to be reported, too short for a fall of 3 units, so the second
  // landing cannot be counted yet.
  Run(0.1);
  EXPECT_EQ(ballCounter->collisionExit, 1);
  EXPECT_EQ(ballCounter->collisionEnter, 1);
  Run(1.5);
  EXPECT_EQ(ballCounter->collisionEnter, 2);
  EXPECT_EQ(ballCounter->collisionExit, 1);
}

// The world keeps small contact pools; more touching pairs than they hold still all collide and report.
TEST_F(PhysicsTest, MoreRestingContactsThanTheContactPoolsHoldAllCount) {
  Box("ground", {0, -0.5f, 0}, {60, 1, 60});
  std::vector<ContactCounter*> counters;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 16; ++j) {
      GameObject* b = Ball("ball", {-28.5f + i * 3.0f, 1.0f, -22.5f + j * 3.0f});
      counters.push_back(b->AddComponent<ContactCounter>());
    }
  Run(1.5);
  int landed = 0, resting = 0;
  for (ContactCounter* c : counters) {
    // Each ball adds 1 only if it landed exactly once. Summing the calls instead would let a ball
    // with two hide a ball with none.
    landed += c->collisionEnter == 1 && c->lastOther == "ground";
    resting += std::abs(c->transform()->position().y - 0.5f) < 0.05f;
  }
  EXPECT_EQ(landed, 320);
  EXPECT_EQ(resting, 320) << "no ball falls through the ground";
}

TEST_F(PhysicsTest, WorldStandsStillAtTimeScaleZero) {
  GameObject* ball = Ball("ball", {0, 10, 0});
  Run(0.2);
  auto world = PhysicsWorld::Current();
  int steps = world->stepCount();
  Vec3 p = ball->transform()->position();
  Time::SetTimeScale(0);
  Run(2);
  // Frames go on for two real seconds, but none of that may become a step.
  EXPECT_EQ(world->stepCount(), steps);
  EXPECT_EQ(ball->transform()->position(), p);
  Time::SetTimeScale(1);
  Run(1);
  // Exactly 50: the two stopped seconds are not made up afterwards, which would add 100 more.
  EXPECT_EQ(world->stepCount(), steps + 50) << "fixed steps of 1/50 s of scaled time";
  EXPECT_LT(ball->transform()->position().y, p.y - 1);
}

// Each row makes one bad call on a ball at rest. The call must return false, log once, and leave
// place and mass as they were.
TEST_F(PhysicsTest, BadValuesAreRefusedWithOneLogLineAndChangeNothing) {
  Box("ground", {0, -0.5f, 0}, {50, 1, 50});
  GameObject* ball = Ball("ball", {0, 0.5f, 0});
  auto* rb = ball->GetComponent<Rigidbody>();
  // Lets the ball settle, so that rest is its true resting place and any later drift comes from
  // the bad value.
  Run(0.5);
  Vec3 rest = ball->transform()->position();

  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<bool()> act;  // true when the call itself reported success
    const char* logText;
  } cases[] = {
      {"negative mass", [&] { return rb->SetMass(-2); }, "refused a mass"},
      {"zero mass", [&] { return rb->SetMass(0); }, "refused a mass"},
      {"zero box side",
       [&] {
         // If the ground did take this size, the ball could lose its support, which the distance
         // check after the call would show.
         return GameObject::Find("ground")->GetComponent<BoxCollider>()->SetSize({1, 0, 1});
       },
       "refused a box collider size"},
      {"NaN sphere radius", [&] { return ball->GetComponent<SphereCollider>()->SetRadius(nan); },
       "refused a sphere"},
      {"NaN position",
       [&] {
         return rb->MovePosition({nan, 0, 0});
       },
       "refused a non-finite position"},
      {"infinite rotation", [&] { return rb->MoveRotation(Quat(inf, 0, 0, 0)); },
       "refused a non-finite rotation"},
      {"zero ray direction",
       [&] {
         // A direction of no length cannot be scaled to a unit one, so there is nowhere to cast.
         return Physics::Raycast({0, 1, 0}, {0, 0, 0});
       },
       "refused a ray"},
      {"NaN ray direction",
       [&] {
         return Physics::Raycast({0, 1, 0}, {nan, 0, 1});
       },
       "refused a ray"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, since several rows expect the same text and the count must be of this
    // call alone.
    Log::Clear();
    EXPECT_FALSE(c.act()) << c.what;
    EXPECT_EQ(Log::Count(c.logText), 1u) << c.what;
    // Steps on for a while, so a value that was kept quietly and acted on later would show in the
    // checks below.
    Run(0.2);
    EXPECT_NEAR(glm::distance(ball->transform()->position(), rest), 0.0f, 0.02f) << c.what;
    EXPECT_EQ(rb->mass(), 1.0f) << c.what;
  }

  // A NaN written straight into the transform is refused by the world, which puts the old pose back.
  Log::Clear();
  ball->transform()->localPosition = {nan, 0.5f, 0};
  Run(0.2);
  // One line for 12 frames: once the old pose is back, the following steps find nothing to refuse.
  EXPECT_EQ(Log::Count("refused a non-finite pose"), 1u);
  EXPECT_NEAR(glm::distance(ball->transform()->position(), rest), 0.0f, 0.02f);

  // A scale of zero leaves the collider out of the world until it has a size again.
  GameObject* flat = Box("flat", {0, 0, 5}, {1, 1, 1});
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "flat");
  Log::Clear();
  flat->transform()->localScale = {1, 1, 0};
  engine.Frame(1.0 / 60);
  // The second frame is there for the count: a scale that stays zero is logged once, not again
  // each frame.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(Log::Count("refused a collider without size"), 1u);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "flat") << "the old shape stays";
}

}  // namespace

namespace {

// The two scenes put their walls at different depths, 5 and 8, so the name a ray returns tells
// which scene's collider it met.
TEST_F(PhysicsTest, SceneChangeEmptiesTheWorldButKeepsSurvivingColliders) {
  Engine::RegisterScene("PhysicsTestA", [] {
    GameObject* w = GameObject::Create("WallA");
    w->transform()->localPosition = {0, 0, 5};
    w->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
  });
  Engine::RegisterScene("PhysicsTestB", [] {
    GameObject* w = GameObject::Create("WallB");
    w->transform()->localPosition = {0, 0, 8};
    w->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
  });
  engine.LoadScene("PhysicsTestA");
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "WallA");
  engine.LoadScene("PhysicsTestB");
  engine.Frame(1.0 / 60);
  // WallA stood nearer, at 5, so if it were left over it would take this ray before WallB at 8.
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "WallB");
  EXPECT_EQ(HitName({0, 0, 10}, {0, 0, -1}), "WallB") << "nothing of the first scene is left";

  GameObject* kept = Box("Kept", {0, 0, 3}, {2, 2, 0.2f});
  DontDestroyOnLoad(kept);
  engine.LoadScene("PhysicsTestA");
  engine.Frame(1.0 / 60);
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "Kept");
  // Starts at z 4, behind the kept wall, whose far face is at 3.1, to see what the scene itself
  // put there.
  EXPECT_EQ(HitName({0, 0, 4}, {0, 0, 1}), "WallA");
  // From this side WallB, at 8, would come first, so meeting WallA shows that the second scene is
  // gone as well.
  EXPECT_EQ(HitName({0, 0, 10}, {0, 0, -1}), "WallA");
}

}  // namespace
