// Lifecycle order of components: Awake, OnEnable, Start and Update, and pause calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

using Calls = std::vector<std::string>;

class EngineLifecycleTest : public EngineTest {};

TEST_F(EngineLifecycleTest, AwakeThenOnEnableThenStartThenUpdate) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(&calls, "a");
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"})) << "Awake and OnEnable run inside AddComponent";
  Step();
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// The log is never cleared here, so the counts cover the whole run. OnEnable comes from
// AddComponent, from enabling again and from activating again, which makes three; OnDisable comes
// from the two switches off.
TEST_F(EngineLifecycleTest, StartRunsOnceThroughDisableAndDeactivation) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>(&calls, "a");
  Step();
  r->SetEnabled(false);
  Step();
  r->SetEnabled(true);
  Step();
  go->SetActive(false);
  Step();
  go->SetActive(true);
  Step(2);
  EXPECT_EQ(CountOf(calls, "a.Awake"), 1u);
  EXPECT_EQ(CountOf(calls, "a.Start"), 1u);
  EXPECT_EQ(CountOf(calls, "a.OnEnable"), 3u);
  EXPECT_EQ(CountOf(calls, "a.OnDisable"), 2u);
  // Frames 1, 3, 5 and 6 update; the disabled and the inactive frames do not.
  EXPECT_EQ(CountOf(calls, "a.Update"), 4u);
}

TEST_F(EngineLifecycleTest, ComponentOnInactiveObjectWakesWhenActivated) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  // On an inactive object even Awake is held back, not just OnEnable. Both then run inside
  // SetActive(true), while Start still waits for the next frame.
  go->AddComponent<Recorder>(&calls, "a");
  Step();
  EXPECT_TRUE(calls.empty());
  go->SetActive(true);
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// Adds a Recorder to its own object during its first Update.
class Spawner : public Component {
 public:
  explicit Spawner(Calls* c) : calls(c) {}
  Calls* calls;
  bool done = false;
  void Update() override {
    calls->push_back("spawner.Update");
    // Limits the spawning to one Recorder; otherwise each later frame would add another.
    if (done) return;
    done = true;
    // Awake and OnEnable of the new component run inside this call, so they are logged in the
    // middle of the Update pass.
    gameObject()->AddComponent<Recorder>(calls, "late");
  }
};

TEST_F(EngineLifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject::Create("s")->AddComponent<Spawner>(&calls);
  Step();
  EXPECT_EQ(calls, (Calls{"spawner.Update", "late.Awake", "late.OnEnable"}))
      << "no Start or Update that frame";
  calls.clear();
  Step();
  // Starts are all handled before the Updates, so late.Start comes ahead of spawner.Update
  // although the spawner is older.
  EXPECT_EQ(calls, (Calls{"late.Start", "spawner.Update", "late.Update"}));
}

// The order that counts is that of the components, not of their objects: second gets its component
// first, so b leads in both passes.
TEST_F(EngineLifecycleTest, UpdatesRunInCreationOrder) {
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  second->AddComponent<Recorder>(&calls, "b");
  first->AddComponent<Recorder>(&calls, "a");
  calls.clear();
  Step();
  EXPECT_EQ(calls, (Calls{"b.Start", "a.Start", "b.Update", "a.Update"}));
}

// Switches another object on from its Start.
class Opener : public Recorder {
 public:
  using Recorder::Recorder;
  // Must be set before the first frame in which this component can start, because Start uses it
  // without a check.
  GameObject* target = nullptr;
  void Start() override {
    // Logs its own Start first, so the target's Awake and OnEnable show up after it.
    Recorder::Start();
    target->SetActive(true);
  }
};

// Components that cannot start yet wait off the start list; each way back must start them on time, in
// creation order, once, and Updates keep the creation order however late a component started.
TEST_F(EngineLifecycleTest, ComponentsWaitingToStartStartOnTimeInCreationOrder) {
  // Creation order is early, opener, late, off. The first three objects are inactive before they
  // get a component, so those have not even had Awake. The last one wakes normally and is then
  // held back by its own enabled switch, which covers the other way of waiting.
  GameObject* early = GameObject::Create("early");
  early->SetActive(false);
  early->AddComponent<Recorder>(&calls, "early");
  GameObject* opener = GameObject::Create("opener");
  opener->SetActive(false);
  auto* open = opener->AddComponent<Opener>(&calls, "opener");
  GameObject* late = GameObject::Create("late");
  late->SetActive(false);
  late->AddComponent<Recorder>(&calls, "late");
  open->target = late;
  GameObject* off = GameObject::Create("off");
  auto* disabled = off->AddComponent<Recorder>(&calls, "off");
  disabled->SetEnabled(false);
  // Drops what off logged while waking and being disabled, so an empty log below speaks for the
  // frame alone.
  calls.clear();
  Step();
  EXPECT_TRUE(calls.empty()) << "nothing can start yet";

  opener->SetActive(true);
  // The opener's Awake and OnEnable ran inside SetActive and are not the subject here.
  calls.clear();
  Step();
  // "late" comes after the opener in creation order, so it starts in the same pass.
  EXPECT_EQ(calls, (Calls{"opener.Start", "late.Awake", "late.OnEnable", "late.Start", "opener.Update",
                          "late.Update"}));
  calls.clear();
  // Frames pass with two components still waiting, to show that waiting longer neither starts them
  // nor loses them.
  Step(5);
  EXPECT_EQ(CountOf(calls, "early.Start") + CountOf(calls, "off.Start"), 0u);

  // Back on after frames of waiting: before the first Update, and Updates in creation order.
  early->SetActive(true);
  disabled->SetEnabled(true);
  calls.clear();
  Step();
  // Both Starts come before any Update. early then updates first although it started after opener
  // and late, since its place comes from creation and not from when it started.
  EXPECT_EQ(calls, (Calls{"early.Start", "off.Start", "early.Update", "opener.Update", "late.Update",
                          "off.Update"}));
  calls.clear();
  // Off and on again within one frame, for components that have already started: they must not be
  // queued for another Start.
  off->SetActive(false);
  off->SetActive(true);
  early->SetActive(false);
  early->SetActive(true);
  Step(2);
  EXPECT_EQ(CountOf(calls, "early.Start") + CountOf(calls, "off.Start"), 0u) << "Start runs once";
  EXPECT_EQ(CountOf(calls, "early.Update"), 2u);
}

// The reverse of the case above: the target is older than its opener, so the start pass has
// already gone past it when the opener switches it on.
TEST_F(EngineLifecycleTest, AnOpenerLaterInCreationOrderStartsItsTargetNextFrame) {
  GameObject* target = GameObject::Create("target");
  target->SetActive(false);
  target->AddComponent<Recorder>(&calls, "target");
  GameObject* opener = GameObject::Create("opener");
  opener->AddComponent<Opener>(&calls, "opener")->target = target;
  Step();
  EXPECT_EQ(CountOf(calls, "target.Start"), 0u) << "its turn in the pass had gone by";
  // Active but not yet started, so it gets no Update either: an Update never comes ahead of Start.
  EXPECT_EQ(CountOf(calls, "target.Update"), 0u);
  calls.clear();
  Step();
  // The target starts one frame late but still updates before the opener, as it was created first.
  EXPECT_EQ(calls, (Calls{"target.Start", "target.Update", "opener.Update"}));
}

TEST_F(EngineLifecycleTest, AWaitingComponentThatIsDestroyedNeverStarts) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>(&calls, "a");
  GameObject* other = GameObject::Create("b");
  auto* d = other->AddComponent<Recorder>(&calls, "b");
  d->SetEnabled(false);
  // Lets frames pass so that both components are already waiting when they are destroyed, one
  // behind an inactive object and one behind its own switch.
  Step(2);
  // Two ways to go: the first takes the whole object, the second only the component, so other
  // lives on and can take a new one.
  Destroy(go);
  Destroy(d);
  Step();
  // The object was freed at the end of that frame, so the pointer must not be used again. The same
  // holds for d.
  go = nullptr;
  // A component added after the waiting ones are gone must start once and update in both frames,
  // undisturbed by what was removed.
  other->AddComponent<Recorder>(&calls, "c");
  Step(2);
  EXPECT_EQ(CountOf(calls, "a.Start") + CountOf(calls, "b.Start"), 0u);
  EXPECT_EQ(CountOf(calls, "c.Start"), 1u);
  EXPECT_EQ(CountOf(calls, "c.Update"), 2u);
}

// Removes its own object as soon as it wakes, as a duplicate single instance does.
class SelfDestroyer : public Recorder {
 public:
  using Recorder::Recorder;
  void Awake() override {
    Recorder::Awake();
    // The object lasts until the end of the frame, so AddComponent, which is still running at this
    // point, can finish normally.
    Destroy(gameObject());
  }
};

TEST_F(EngineLifecycleTest, ComponentDestroyedBeforeItsFirstFrameNeverStarts) {
  GameObject::Create("d")->AddComponent<SelfDestroyer>(&calls, "d");
  // The first frame carries out the destruction. OnDestroy still runs, even though Start never
  // did.
  Step(2);
  EXPECT_EQ(CountOf(calls, "d.Start"), 0u);
  EXPECT_EQ(CountOf(calls, "d.OnDestroy"), 1u);
}

struct PauseCase {
  const char* label;
  std::vector<bool> requests;  // SetApplicationPaused calls before one frame
  Calls expected;
};

// Adds the parameter to the lifecycle fixture, so these tests keep its engine and call log.
class EnginePauseTest : public EngineLifecycleTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(EnginePauseTest, OnApplicationPauseOncePerChange) {
  GameObject::Create("p")->AddComponent<Recorder>(&calls, "p");
  Step();
  calls.clear();
  // All requests are made between two frames, so the engine has to remember each change and not
  // just the last state.
  for (bool p : GetParam().requests) engine.SetApplicationPaused(p);
  EXPECT_TRUE(calls.empty()) << "delivered at the start of the next frame";
  Step();
  // The frame also logs an Update, so only the pause entries are picked out for comparison.
  Calls pauses;
  for (auto& c : calls)
    if (c == "p.Pause" || c == "p.Resume") pauses.push_back(c);
  EXPECT_EQ(pauses, GetParam().expected);
}

// A request that repeats the current state is dropped, but real changes are kept even when they
// cancel out. The flutter case true, true, false, false gives one Pause and one Resume, and a
// resume while running gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Requests, EnginePauseTest,
    ::testing::Values(PauseCase{"pause", {true}, {"p.Pause"}},
                      PauseCase{"pauseTwice", {true, true}, {"p.Pause"}},
                      PauseCase{"resumeWhileRunning", {false}, {}},
                      PauseCase{"pauseThenResume", {true, false}, {"p.Pause", "p.Resume"}},
                      PauseCase{"flutter", {true, true, false, false}, {"p.Pause", "p.Resume"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EngineLifecycleTest, PauseStateCarriesAcrossFrames) {
  GameObject::Create("p")->AddComponent<Recorder>(&calls, "p");
  engine.SetApplicationPaused(true);
  Step();
  // Repeats the request one frame later, after the pause was delivered. The total of one Pause
  // below shows that the engine compares with the state carried over.
  engine.SetApplicationPaused(true);
  Step();
  EXPECT_TRUE(engine.applicationPaused());
  engine.SetApplicationPaused(false);
  Step();
  EXPECT_FALSE(engine.applicationPaused());
  EXPECT_EQ(CountOf(calls, "p.Pause"), 1u);
  EXPECT_EQ(CountOf(calls, "p.Resume"), 1u);
}

}  // namespace
}  // namespace ls::test
