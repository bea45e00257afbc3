// The active state kept for each object: it must always read as the walk up the tree would, through
// switching, re-parenting, creating under a parent and destroying, and callbacks that change the tree.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

// Checks the active state stored for each object against a fresh walk up its parents, and against
// what its component was last told. WalkedActive is the yardstick: it reads only activeSelf and
// the parent links, so a stale stored value cannot hide in it. The fixture keeps a handle to each
// object it makes, and ExpectConsistent goes through those handles after a change to the tree. The
// tests drive this with a fixed list of changes, a callback that moves an object mid-switch, and a
// long random run.
bool WalkedActive(const GameObject* g) {
  // Starts at the object itself, so its own switch counts too. With a on, b off and c on in the
  // chain a-b-c, the walk from c stops at b and gives false.
  for (const Transform* t = g->transform(); t; t = t->parent())
    if (!t->gameObject()->activeSelf()) return false;
  return true;
}

// Knows whether it was last told it is enabled or disabled.
class Switch : public Component {
 public:
  bool on = false;
  void OnEnable() override { on = true; }
  void OnDisable() override { on = false; }
};

class EngineActiveStateTest : public EngineTest {
 protected:
  // The parent is set in Create, before Switch is added, so the component's first news already
  // reflects the parent: under an inactive one, on stays false.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent ? parent->transform() : nullptr);
    g->AddComponent<Switch>();
    objects.emplace_back(g);
    return g;
  }
  // Every living object reads as the walk says, and its component was told the same.
  void ExpectConsistent(const std::string& after) {
    for (auto& h : objects) {
      GameObject* g = h.get();
      // The handle reads null once a frame has carried out the destruction.
      if (!g) continue;
      // A failed ASSERT leaves only this function, so a caller that loops has to look at
      // HasFatalFailure itself.
      ASSERT_EQ(g->activeInHierarchy(), WalkedActive(g)) << g->name << " after " << after;
      if (g->destroyRequested()) continue;
      ASSERT_EQ(g->GetComponent<Switch>()->on, WalkedActive(g)) << g->name << " after " << after;
    }
  }
  std::vector<Handle<GameObject>> objects;
};

TEST_F(EngineActiveStateTest, FollowsSwitchingAndReparentingDownTheTree) {
  GameObject* a = Make("a");
  GameObject* b = Make("b", a);
  GameObject* c = Make("c", b);
  GameObject* other = Make("other");

  // The cases build on each other: each starts from the tree the one before it left, so their
  // order matters. The three flags are the states expected of a, b and c afterwards.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool a, b, c;
  } cases[] = {
      {"root off", [&] { a->SetActive(false); }, false, false, false},
      {"middle off under an inactive root", [&] { b->SetActive(false); }, false, false, false},
      {"root on, middle still off", [&] { a->SetActive(true); }, true, false, false},
      {"leaf moved under an active root", [&] { c->transform()->SetParent(a->transform()); }, true, false,
       true},
      {"leaf moved back under the inactive middle", [&] { c->transform()->SetParent(b->transform(), false); },
       true, false, false},
      {"middle moved under an inactive object",
       [&] {
         // Here b is switched on while still under the active a, so b and c are briefly active.
         // The move under other must then turn both off again.
         other->SetActive(false);
         b->SetActive(true);
         b->transform()->SetParent(other->transform());
       },
       true, false, false},
      {"middle taken out to the root", [&] { b->transform()->SetParent(nullptr); }, true, true, true},
  };
  for (const Case& k : cases) {
    k.change();
    EXPECT_EQ(a->activeInHierarchy(), k.a) << k.what;
    EXPECT_EQ(b->activeInHierarchy(), k.b) << k.what;
    EXPECT_EQ(c->activeInHierarchy(), k.c) << k.what;
    ExpectConsistent(k.what);
  }
  // An object made under an inactive parent starts inactive and wakes with it.
  GameObject* late = Make("late", other);
  EXPECT_FALSE(late->activeInHierarchy());
  EXPECT_FALSE(late->GetComponent<Switch>()->on);
  // Only the parent is switched, yet the child's stored state and its component must both follow.
  other->SetActive(true);
  EXPECT_TRUE(late->activeInHierarchy());
  EXPECT_TRUE(late->GetComponent<Switch>()->on);
}

// A callback that changes the tree while a switch is being handed down sees the state of the moment.
TEST_F(EngineActiveStateTest, CallbacksThatChangeTheTreeMidSwitchKeepItRight) {
  struct Mover : Component {
    GameObject* target = nullptr;
    Transform* to = nullptr;
    bool seenActive = true;
    void OnDisable() override {
      // Moves the target first and reads its state afterwards, still inside the parent's switch.
      target->transform()->SetParent(to);
      seenActive = target->activeInHierarchy();
    }
  };
  GameObject* root = Make("root");
  GameObject* first = Make("first", root);
  GameObject* second = Make("second", root);
  GameObject* outside = Make("outside");
  auto* m = first->AddComponent<Mover>();
  m->target = second;
  m->to = outside->transform();
  // Switching root off reaches first, whose Mover takes second out of root's children while they
  // are being gone through.
  root->SetActive(false);
  EXPECT_TRUE(m->seenActive) << "moved out before its turn, the second child is active under its new parent";
  EXPECT_TRUE(second->activeInHierarchy());
  ExpectConsistent("a child moved out during the switch");
}

TEST_F(EngineActiveStateTest, StaysRightThroughManyRandomChanges) {
  // A fixed seed makes a failing run repeatable with the same standard library, and the step
  // number in the message tells where to stop.
  std::mt19937 rng(7);
  auto pick = [&]() -> GameObject* {
    std::vector<GameObject*> live;
    for (auto& h : objects)
      if (GameObject* g = h.get(); g && !g->destroyRequested()) live.push_back(g);
    // Without this, size() - 1 would wrap around to a huge index.
    if (live.empty()) return nullptr;
    return live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng)];
  };
  for (int i = 0; i < 6; ++i) Make("seed" + std::to_string(i));
  for (int step = 0; step < 600; ++step) {
    GameObject* g = pick();
    // Destruction can use up all the objects, and the run then goes on from a new root.
    if (!g) g = Make("refill");
    std::string what;
    // Of ten equally likely values, three switch, three re-parent, two create, one destroys and
    // one runs a frame.
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
      case 0:
      case 1:
      case 2:
        g->SetActive(!g->activeSelf());
        what = "switch " + g->name;
        break;
      case 3:
      case 4:
      case 5: {
        // One time in four the object goes to the root. Otherwise p may be g itself or one of its
        // descendants, so requests that would close a loop reach SetParent as well.
        GameObject* p = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? nullptr : pick();
        g->transform()->SetParent(p ? p->transform() : nullptr, step % 2 == 0);
        what = "re-parent " + g->name;
        break;
      }
      case 6:
      case 7:
        Make(std::string("n").append(std::to_string(step)), g);
        what = "create under " + g->name;
        break;
      case 8:
        // The object stays readable until the frame ends, which is why its name can still be used
        // below.
        Destroy(g);
        what = "destroy " + g->name;
        break;
      case 9:
        Step();
        what = "a frame";
        break;
    }
    ExpectConsistent(what + " at step " + std::to_string(step));
    // Stops at the first mismatch, as later steps would only repeat it.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace ls::test
