// Destruction at the end of the frame, weak handles, and what dies with a component: its
// subscriptions, sequences and delayed calls. Under AddressSanitizer a runtime that let any of
// these run on a freed component reports a use after free here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

using Calls = std::vector<std::string>;

class EngineLifetimeTest : public EngineTest {};

// Destroys its target during Update and records what it can still see of it that frame.
class Destroyer : public Component {
 public:
  Handle<GameObject> target;
  bool sawTargetAfterRequest = false;
  bool findAfterRequest = true;
  void Update() override {
    if (!target) return;
    Destroy(target.get());
    sawTargetAfterRequest = static_cast<bool>(target) && target->alive();
    findAfterRequest = GameObject::Find("victim") != nullptr;
  }
};

TEST_F(EngineLifetimeTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* victim = GameObject::Create("victim");
  victim->AddComponent<Recorder>(&calls, "v");
  Handle<GameObject> handle = victim;
  Handle<Recorder> component = victim->GetComponent<Recorder>();
  auto* d = GameObject::Create("destroyer")->AddComponent<Destroyer>();
  d->target = victim;
  Step();
  EXPECT_TRUE(d->sawTargetAfterRequest) << "the handle still reads the object in the frame of Destroy";
  EXPECT_FALSE(d->findAfterRequest) << "lookups skip an object once its destruction is requested";
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_FALSE(component);
  EXPECT_EQ(CountOf(calls, "v.OnDestroy"), 1u);
  EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(EngineLifetimeTest, HandleReadsTheObjectUntilTheFrameEnds) {
  GameObject* go = GameObject::Create("a");
  Handle<GameObject> h = go;
  Destroy(go);
  EXPECT_EQ(h.get(), go);
  EXPECT_TRUE(go->destroyRequested());
  Step();
  EXPECT_EQ(h.get(), nullptr);
  Handle<GameObject> copied = h;
  EXPECT_FALSE(copied);
}

TEST_F(EngineLifetimeTest, OnDestroyRunsOnceHoweverOftenDestroyIsAsked) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  auto* r = child->AddComponent<Recorder>(&calls, "c");
  Destroy(r);
  Destroy(child);
  Destroy(child);
  Destroy(parent);
  Step();
  EXPECT_EQ(CountOf(calls, "c.OnDestroy"), 1u);
  EXPECT_EQ(CountOf(calls, "c.OnDisable"), 1u);
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineLifetimeTest, ChildrenAreDestroyedWithTheirParent) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  GameObject* other = GameObject::Create("other");
  root->AddComponent<Recorder>(&calls, "root");
  mid->AddComponent<Recorder>(&calls, "mid");
  leaf->AddComponent<Recorder>(&calls, "leaf");
  Handle<GameObject> hMid = mid, hLeaf = leaf, hOther = other;
  Step();
  calls.clear();
  Destroy(root);
  EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "a child of a destroyed parent is no longer found";
  Step();
  EXPECT_FALSE(hMid);
  EXPECT_FALSE(hLeaf);
  EXPECT_TRUE(hOther);
  for (const char* who : {"root", "mid", "leaf"})
    EXPECT_EQ(CountOf(calls, std::string(who) + ".OnDestroy"), 1u) << who;
  EXPECT_EQ(CountOf(calls, "root.Update"), 0u);
}

TEST_F(EngineLifetimeTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>(&calls, "a");
  Handle<Recorder> h = r;
  Destroy(r);
  Step();
  EXPECT_FALSE(h);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), go);
  EXPECT_EQ(CountOf(calls, "a.OnDestroy"), 1u);
  EXPECT_EQ(CountOf(calls, "a.Update"), 0u) << "Start and Update skip a component already asked to go";
}

TEST_F(EngineLifetimeTest, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("a");
  Handle<GameObject> h = go;
  Destroy(go, 0.5);
  Step(20);  // 0.33 s
  EXPECT_TRUE(h);
  Step(20);
  EXPECT_FALSE(h);
}

// A component whose handlers, sequences and delayed calls all write to its own fields, so that
// running any of them after it is freed is a use after free.
class Listener : public Component {
 public:
  explicit Listener(int* external) : hits(external) {}
  int* hits;
  int ownHits = 0;
  std::string label = "listener";

  void OnPing() {
    ++ownHits;
    label += "!";
    ++*hits;
  }
  Coroutine Sequence() {
    co_await WaitForSeconds(0.1);
    OnPing();
    co_await WaitForSeconds(0.5);
    OnPing();
  }
};

TEST_F(EngineLifetimeTest, SubscriptionEndsWithItsOwner) {
  int hits = 0;
  Event<int> ping;
  GameObject* go = GameObject::Create("l");
  auto* l = go->AddComponent<Listener>(&hits);
  ping.Subscribe(l, [l](int) { l->OnPing(); });
  ping(1);
  EXPECT_EQ(hits, 1);
  Destroy(go);
  ping(2);
  EXPECT_EQ(hits, 2) << "the owner is still there until the frame ends";
  Step();
  ping(3);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(ping.Count(), 0u);
}

TEST_F(EngineLifetimeTest, SequenceOfADestroyedComponentNeverResumes) {
  int hits = 0;
  GameObject* go = GameObject::Create("l");
  auto* l = go->AddComponent<Listener>(&hits);
  l->StartCoroutine(l->Sequence());
  Step(3);
  Destroy(go);
  Step(30);
  EXPECT_EQ(hits, 0);
}

TEST_F(EngineLifetimeTest, SequenceOfADestroyedComponentStopsBetweenWaits) {
  int hits = 0;
  GameObject* go = GameObject::Create("l");
  auto* l = go->AddComponent<Listener>(&hits);
  l->StartCoroutine(l->Sequence());
  Step(10);  // past 0.1 s: the first half ran
  ASSERT_EQ(hits, 1);
  Destroy(l);
  Step(60);  // well past the second wait
  EXPECT_EQ(hits, 1);
}

TEST_F(EngineLifetimeTest, DelayedCallsOfADestroyedComponentNeverRun) {
  int hits = 0;
  GameObject* go = GameObject::Create("l");
  auto* l = go->AddComponent<Listener>(&hits);
  l->Invoke("once", 0.2, [l] { l->OnPing(); });
  l->InvokeRepeating("often", 0.1, 0.1, [l] { l->OnPing(); });
  Step(3);
  Destroy(go);
  Step(60);
  EXPECT_EQ(hits, 0);
}

// A component asked to go in the middle of the frame still sees its own delayed call cancelled.
TEST_F(EngineLifetimeTest, DelayedCallDueInTheFrameOfDestroyDoesNotOutliveIt) {
  int hits = 0;
  GameObject* go = GameObject::Create("l");
  auto* l = go->AddComponent<Listener>(&hits);
  l->InvokeRepeating("often", 0, 1.0 / 60, [l] { l->OnPing(); });
  Step(2);
  int before = hits;
  EXPECT_GT(before, 0);
  Destroy(l);
  Step(10);
  EXPECT_LE(hits, before + 1);
}

// Moves a child of its dying object under a living one while it is torn down.
class Rehomer : public Component {
 public:
  Handle<GameObject> child;
  Handle<GameObject> newHome;
  void OnDestroy() override {
    if (child && newHome) child->transform()->SetParent(newHome->transform());
  }
};

TEST_F(EngineLifetimeTest, ChildMovedAwayDuringTeardownLeavesNoDanglingLink) {
  GameObject* dying = GameObject::Create("dying");
  GameObject* child = GameObject::Create("child", dying->transform());
  GameObject* home = GameObject::Create("home");
  auto* r = dying->AddComponent<Rehomer>();
  r->child = child;
  r->newHome = home;
  Destroy(dying);
  Step();
  // The child went with the frame's destruction or stayed whole under its new home; either way the
  // home's list of children only holds live objects.
  for (Transform* t : home->transform()->children()) EXPECT_TRUE(t->gameObject()->alive());
  EXPECT_EQ(home->transform()->childCount(), 0u);
  Step();
}

// Pulls a living object under its dying one while it is torn down.
class Adopter : public Component {
 public:
  Handle<GameObject> stranger;
  void OnDestroy() override {
    if (stranger) stranger->transform()->SetParent(transform());
  }
};

TEST_F(EngineLifetimeTest, ObjectAdoptedDuringTeardownGoesWithItsNewParent) {
  GameObject* dying = GameObject::Create("dying");
  GameObject* stranger = GameObject::Create("stranger");
  stranger->AddComponent<Recorder>(&calls, "s");
  dying->AddComponent<Adopter>()->stranger = stranger;
  Handle<GameObject> h = stranger;
  Destroy(dying);
  Step();
  EXPECT_FALSE(h) << "a child of a destroyed object is destroyed with it";
  EXPECT_EQ(CountOf(calls, "s.OnDestroy"), 1u);
  EXPECT_EQ(engine.objectCount(), 0u);
}

// Notes which engine is current when its object is torn down.
class SeesCurrent : public Component {
 public:
  explicit SeesCurrent(Engine** seen) : seen_(seen) {}
  void OnDestroy() override { *seen_ = Engine::Current(); }

 private:
  Engine** seen_;
};

// A fixture that makes its next engine before the last one goes destroys them out of turn: the newer
// one stays current, the older one's objects still reach their own engine, and none is left after.
TEST(EngineCurrent, AnEngineDestroyedOutOfTurnIsNeverLeftCurrent) {
  auto older = std::make_unique<Engine>();
  Engine* seen = nullptr;
  GameObject::Create("old")->AddComponent<SeesCurrent>(&seen);
  auto newer = std::make_unique<Engine>();
  EXPECT_EQ(Engine::Current(), newer.get());
  Engine* olderAt = older.get();
  older.reset();
  EXPECT_EQ(seen, olderAt) << "torn down with its own engine current";
  EXPECT_EQ(Engine::Current(), newer.get());
  newer.reset();
  EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace ls::test
