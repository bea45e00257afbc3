// Timed sequences and named delayed calls: scaled and real time, stopping, cancelling, repeating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

// Each sequence here leaves its trace in a counter, so a test can tell how far it got from plain
// numbers. They run only once handed to StartCoroutine.
class Runner : public Component {
 public:
  int scaledDone = 0;
  int realDone = 0;
  int steps = 0;
  bool flag = false;
  int seen = 0;

  Coroutine Scaled(double s) {
    co_await WaitForSeconds(s);
    ++scaledDone;
  }
  Coroutine Realtime(double s) {
    co_await WaitForSecondsRealtime(s);
    ++realDone;
  }
  // Counts before it waits, so steps is 1 right after the start and then grows by one for each
  // frame in which the sequence is resumed.
  Coroutine Counter() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Coroutine UntilFlag() {
    co_await WaitUntil([this] { return flag; });
    ++seen;
  }
};

class EngineSequenceTest : public EngineTest {
 protected:
  // The test holds a plain pointer, valid until the test destroys the object or component itself.
  void SetUp() override { runner = GameObject::Create("runner")->AddComponent<Runner>(); }
  Runner* runner = nullptr;
};

// One step at the start plus three frames gives 4.
TEST_F(EngineSequenceTest, FirstPartRunsAtOnceThenOncePerFrame) {
  runner->StartCoroutine(runner->Counter());
  EXPECT_EQ(runner->steps, 1);
  Step(3);
  EXPECT_EQ(runner->steps, 4);
}

// The 60 frames are one real second, enough for the 0.5 s real wait, while no game time passes. At
// scale 1 the scaled wait still has its full 0.5 s to go: 29 frames make 0.483 s, and 31 make
// 0.517 s. Checking on both sides of frame 30 leaves room for rounding.
TEST_F(EngineSequenceTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeGoesOn) {
  runner->StartCoroutine(runner->Scaled(0.5));
  runner->StartCoroutine(runner->Realtime(0.5));
  Time::SetTimeScale(0);
  Step(60);
  EXPECT_EQ(runner->scaledDone, 0);
  EXPECT_EQ(runner->realDone, 1);
  Time::SetTimeScale(1);
  Step(29);
  EXPECT_EQ(runner->scaledDone, 0);
  Step(2);
  EXPECT_EQ(runner->scaledDone, 1);
}

// At scale 2 each frame is worth 1/30 s, so the 1.0 s wait is unfinished after 29 frames (0.967 s)
// and over after 31 (1.033 s).
TEST_F(EngineSequenceTest, ScaledWaitFollowsTheTimeScale) {
  runner->StartCoroutine(runner->Scaled(1.0));
  Time::SetTimeScale(2);
  Step(29);
  EXPECT_EQ(runner->scaledDone, 0);
  Step(2);
  EXPECT_EQ(runner->scaledDone, 1);
}

// One step at the start and two frames give 3. Deactivating ends the sequence for good, so the
// frames after reactivation add nothing.
TEST_F(EngineSequenceTest, StopsWhenItsObjectIsDeactivatedAndStaysStopped) {
  runner->StartCoroutine(runner->Counter());
  Step(2);
  runner->gameObject()->SetActive(false);
  Step(3);
  runner->gameObject()->SetActive(true);
  Step(3);
  EXPECT_EQ(runner->steps, 3);
}

// The runner's own flag stays on; the parent alone makes it inactive, and that must be enough.
TEST_F(EngineSequenceTest, StopsWhenAParentIsDeactivated) {
  GameObject* parent = GameObject::Create("parent");
  runner->transform()->SetParent(parent->transform());
  runner->StartCoroutine(runner->Counter());
  parent->SetActive(false);
  Step(3);
  EXPECT_EQ(runner->steps, 1);
}

TEST_F(EngineSequenceTest, StopCoroutineStopsOnlyThatOne) {
  CoroutineId counter = runner->StartCoroutine(runner->Counter());
  runner->StartCoroutine(runner->Scaled(0.1));
  runner->StopCoroutine(counter);
  Step(10);
  EXPECT_EQ(runner->steps, 1);
  EXPECT_EQ(runner->scaledDone, 1);
}

TEST_F(EngineSequenceTest, WaitUntilResumesOnALaterFrameOnceThePredicateHolds) {
  runner->StartCoroutine(runner->UntilFlag());
  Step(3);
  EXPECT_EQ(runner->seen, 0);
  runner->flag = true;
  Step();
  EXPECT_EQ(runner->seen, 1);
}

// The returned id is 0 and not even the first part runs: steps stays 0 although Counter() was
// called to make the sequence.
TEST_F(EngineSequenceTest, NotStartedOnAnInactiveObject) {
  runner->gameObject()->SetActive(false);
  EXPECT_EQ(runner->StartCoroutine(runner->Counter()), 0u);
  EXPECT_EQ(runner->steps, 0);
}

// A predicate that switches an object off stops that object's sequences in the middle of the pass
// over all sequences; the pass must neither skip the others nor touch the ones it removed.
Coroutine SwitchOffWhenAsked(Runner* self, GameObject* target) {
  // The predicate changes the engine's state while being asked, then reports true, so the sequence
  // would resume at once if its own object were still active.
  co_await WaitUntil([target] {
    target->SetActive(false);
    return true;
  });
  ++self->seen;
}

// The start order matters: other's sequence comes before the one that switches it off and third's
// comes after, so a removal in the middle of the pass could upset either side.
TEST_F(EngineSequenceTest, PredicateDeactivatingAnotherObjectMidPass) {
  auto* other = GameObject::Create("other")->AddComponent<Runner>();
  auto* third = GameObject::Create("third")->AddComponent<Runner>();
  other->StartCoroutine(other->Counter());
  runner->StartCoroutine(SwitchOffWhenAsked(runner, other->gameObject()));
  third->StartCoroutine(third->Counter());
  Step(2);
  EXPECT_EQ(runner->seen, 1);
  EXPECT_EQ(other->steps, 2) << "ran its first part and one frame, then stopped";
  EXPECT_EQ(third->steps, 3) << "no frame skipped";
}

// The predicate holds, yet the sequence must not resume, because the check has just made its own
// object inactive.
TEST_F(EngineSequenceTest, PredicateDeactivatingItsOwnObject) {
  runner->StartCoroutine(SwitchOffWhenAsked(runner, runner->gameObject()));
  Step(3);
  EXPECT_EQ(runner->seen, 0) << "its object went inactive before it could resume";
  EXPECT_FALSE(runner->gameObject()->activeSelf());
}

// ---- delayed calls ----

class EngineDelayedCallTest : public EngineSequenceTest {
 protected:
  int calls = 0;
};

// The delay ends between frame 29 (0.483 s) and frame 31 (0.517 s). Afterwards the name is no
// longer pending, and another second brings no second run.
TEST_F(EngineDelayedCallTest, RunsOnceAfterItsDelayInGameTime) {
  runner->Invoke("Fire", 0.5, [this] { ++calls; });
  EXPECT_TRUE(runner->IsInvoking("Fire"));
  EXPECT_FALSE(runner->IsInvoking("Reload"));
  Step(29);
  EXPECT_EQ(calls, 0);
  Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(runner->IsInvoking("Fire"));
  EXPECT_FALSE(runner->IsInvoking());
  Step(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(EngineDelayedCallTest, StandsStillAtTimeScaleZero) {
  runner->Invoke("Fire", 0.1, [this] { ++calls; });
  Time::SetTimeScale(0);
  Step(60);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(runner->IsInvoking("Fire"));
}

// Two calls may be pending under one name, and cancelling the name removes both. The 30 frames run
// past every delay used here.
TEST_F(EngineDelayedCallTest, CancelByNameLeavesTheOthers) {
  int other = 0;
  runner->Invoke("Fire", 0.1, [this] { ++calls; });
  runner->Invoke("Fire", 0.2, [this] { ++calls; });
  runner->Invoke("Reload", 0.1, [&] { ++other; });
  runner->CancelInvoke("Fire");
  EXPECT_FALSE(runner->IsInvoking("Fire"));
  EXPECT_TRUE(runner->IsInvoking("Reload"));
  EXPECT_TRUE(runner->IsInvoking());
  Step(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(EngineDelayedCallTest, CancelAllAndOtherComponentsKeepTheirs) {
  auto* second = GameObject::Create("second")->AddComponent<Runner>();
  runner->Invoke("Fire", 0.1, [this] { ++calls; });
  // Adds 10 instead of 1, so the total shows whose call ran: names are kept per component.
  second->Invoke("Fire", 0.1, [this] { calls += 10; });
  runner->CancelInvoke();
  EXPECT_FALSE(runner->IsInvoking());
  EXPECT_TRUE(second->IsInvoking("Fire"));
  Step(10);
  EXPECT_EQ(calls, 10);
}

TEST_F(EngineDelayedCallTest, RepeatingRunsAtItsRateUntilCancelled) {
  runner->InvokeRepeating("Tick", 0.5, 0.25, [this] { ++calls; });
  Step(31);  // 0.517 s
  EXPECT_EQ(calls, 1);
  Step(30);  // 1.017 s: 0.5, 0.75, 1.0
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(runner->IsInvoking("Tick"));
  runner->CancelInvoke("Tick");
  Step(60);
  EXPECT_EQ(calls, 3);
}

// The call is removed from inside its own run. Without that, a rate of 0.1 s would give about ten
// runs in this second.
TEST_F(EngineDelayedCallTest, RepeatingCallCanCancelItself) {
  runner->InvokeRepeating("Tick", 0, 0.1, [this] {
    if (++calls == 2) runner->CancelInvoke("Tick");
  });
  Step(60);
  EXPECT_EQ(calls, 2);
}

// Frames with nothing due skip the search for due calls; each way the earliest due time can move must
// still be seen.
TEST_F(EngineDelayedCallTest, EarlierAndRescheduledCallsRunOnTimeAmongLaterOnes) {
  std::vector<std::pair<std::string, int64_t>> ran;  // name, frame it ran in
  // Captures the name pointer by value, since the parameter is gone when the call runs; the
  // literals it points to live on.
  auto note = [&](const char* name) { return [&ran, name] { ran.emplace_back(name, Time::frameCount()); }; };
  int64_t start = Time::frameCount();
  runner->Invoke("late", 1.0, note("late"));
  Step(6);                                      // 0.1 s
  runner->Invoke("early", 0.2, note("early"));  // due at 0.3 s, before "late"
  runner->Invoke("moved", 0.1, note("moved"));
  // Withdraws the call that was due soonest, at 0.2 s, so the earliest due time moves back to 0.3
  // s.
  runner->CancelInvoke("moved");
  runner->Invoke("moved", 0.5, note("moved"));  // due at 0.6 s, not 0.2 s
  Step(60);
  ASSERT_EQ(ran.size(), 3u);
  struct Want {
    const char* name;
    int64_t frame;  // 1/60 s frames after the start
  } want[] = {{"early", 18}, {"moved", 36}, {"late", 60}};
  for (size_t i = 0; i < ran.size(); ++i) {
    EXPECT_EQ(ran[i].first, want[i].name) << i;
    // One frame of slack allows for rounding when frame times are added up. Frames follow from the
    // due times: 0.3 s is frame 18, 0.6 s is frame 36 and 1.0 s is frame 60.
    EXPECT_NEAR(static_cast<double>(ran[i].second - start), static_cast<double>(want[i].frame), 1.0)
        << want[i].name;
  }
}

// Delayed calls belong to their component, not to its object's active state: unlike sequences they go
// on while the object is switched off, and end with the component.
TEST_F(EngineDelayedCallTest, GoOnWhileTheObjectIsOffAndEndWithTheComponent) {
  runner->Invoke("Fire", 0.1, [this] { ++calls; });
  runner->gameObject()->SetActive(false);
  EXPECT_TRUE(runner->IsInvoking("Fire"));
  Step(10);
  EXPECT_EQ(calls, 1);
  runner->gameObject()->SetActive(true);
  runner->InvokeRepeating("Tick", 0.1, 0.1, [this] { ++calls; });
  // Seven frames are 0.117 s, so the repeating call has run once and brings the total to 2.
  Step(7);
  EXPECT_EQ(calls, 2);
  // Destroys just the component; its object is not what the calls depend on.
  Destroy(runner);
  Step(30);
  EXPECT_EQ(calls, 2) << "no call after the component is gone";
}

TEST_F(EngineDelayedCallTest, CallsRunInOrderOfTheirDueTime) {
  std::string order;
  runner->Invoke("late", 0.3, [&] { order += "l"; });
  runner->Invoke("early", 0.1, [&] { order += "e"; });
  runner->Invoke("mid", 0.2, [&] { order += "m"; });
  // A single long frame of 0.333 s makes all three due together, so the result shows sorting by
  // due time and not the order in which they were added.
  Step(1, 1.0 / 3);
  EXPECT_EQ(order, "eml");
}

}  // namespace
}  // namespace ls::test
