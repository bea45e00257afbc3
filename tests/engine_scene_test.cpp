// Scene changes, surviving objects, single instances and lookups by name, path and tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Singleton.h"
#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

using Calls = std::vector<std::string>;

// Registers two small scenes by name before each test, so a test only has to ask for one and step
// the engine. A load request takes effect in the next Step, which is why a Step follows it before
// any check on the new scene. The menu scene makes one object and the city scene makes two, a root
// and its child.
class EngineSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    Engine::RegisterScene("SceneTestMenu", [] { GameObject::Create("MenuRoot"); });
    Engine::RegisterScene("SceneTestCity", [] {
      GameObject* root = GameObject::Create("CityRoot");
      GameObject::Create("Street", root->transform());
    });
  }
};

// Sets up four cases at once: a kept root, a child under it, a loose root, and an object hung
// under the old scene's own root. Only the first two may outlive the change.
TEST_F(EngineSceneTest, ChangeKeepsExactlyTheSurvivorsAndDestroysTheRest) {
  engine.LoadScene("SceneTestMenu");
  Step();
  ASSERT_NE(GameObject::Find("MenuRoot"), nullptr);
  GameObject* keeper = GameObject::Create("Keeper");
  // The child is never marked itself; it has to survive through its parent alone.
  GameObject::Create("KeeperChild", keeper->transform())->AddComponent<Recorder>(&calls, "keptChild");
  keeper->AddComponent<Recorder>(&calls, "kept");
  DontDestroyOnLoad(keeper);
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<Recorder>(&calls, "loose");
  GameObject* nested = GameObject::Create("Nested", GameObject::Find("MenuRoot")->transform());
  nested->AddComponent<Recorder>(&calls, "nested");
  // This frame lets Start run before the change, so the count of one checked below would become
  // two if survivors were started again.
  Step();

  SceneManager::LoadScene("SceneTestCity");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestMenu") << "the change waits for the next frame";
  Step();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestCity");
  // The names are sorted because the order of the engine's list is not what is tested. Comparing
  // the whole list catches a wrongly kept object as well as a lost one.
  std::vector<std::string> names;
  for (auto& o : engine.objects()) names.push_back(o->name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CityRoot", "Keeper", "KeeperChild", "Street"}));
  EXPECT_EQ(CountOf(calls, "loose.OnDestroy"), 1u);
  EXPECT_EQ(CountOf(calls, "nested.OnDestroy"), 1u);
  EXPECT_EQ(CountOf(calls, "kept.OnDestroy"), 0u);
  EXPECT_EQ(CountOf(calls, "keptChild.OnDestroy"), 0u);
  EXPECT_EQ(CountOf(calls, "kept.Start"), 1u) << "survivors go on, they are not restarted";
  EXPECT_TRUE(keeper->survivesSceneChange());
  // One load for the menu and one for the city.
  EXPECT_EQ(engine.sceneLoadCount(), 2);
}

// Writes to its own fields from a sequence, a delayed call and a handler; any of them running after
// the scene change freed it is a use after free.
class Busy : public Component {
 public:
  // The counter lives outside the component, so the test can still read it after the component is
  // gone.
  explicit Busy(int* external) : hits(external) {}
  int* hits;
  int own = 0;
  // Touches the component's own memory as well as the outside counter: the first exposes a call on
  // a freed component to a memory checker, the second lets the test count it.
  void Hit() {
    ++own;
    ++*hits;
  }
  // Has no exit of its own, so only the engine can end it, by stopping the sequence.
  Coroutine Loop() {
    for (;;) {
      co_await WaitForSeconds(0.05);
      Hit();
    }
  }
};

// Gives one component all three kinds of pending work, then loads a scene that destroys it. The
// component is not marked to survive, and the event belongs to the test and so outlives it.
TEST_F(EngineSceneTest, SceneChangeEndsTheSequencesCallsAndHandlersOfWhatItDestroys) {
  int hits = 0;
  Event<> tick;
  auto* busy = GameObject::Create("Busy")->AddComponent<Busy>(&hits);
  busy->StartCoroutine(busy->Loop());
  busy->InvokeRepeating("again", 0.05, 0.05, [busy] { busy->Hit(); });
  // Passing busy as the owner is what ties the handler to the component's lifetime; the lambda
  // alone holds just a raw pointer.
  tick.Subscribe(busy, [busy] { busy->Hit(); });
  engine.LoadScene("SceneTestMenu");
  Step();
  int afterChange = hits;
  // Thirty frames are 0.5 s, ten periods of 0.05 s, so a sequence or repeating call left alive
  // would certainly raise the counter.
  Step(30);
  tick();
  EXPECT_EQ(hits, afterChange);
  // The handler must be removed from the event, not merely skipped when it fires.
  EXPECT_EQ(tick.Count(), 0u);
}

// A child of a doomed parent can only survive if it is detached. Detaching keeps its place in the
// world: 5 from the parent plus 1 of its own gives x = 6 afterwards.
TEST_F(EngineSceneTest, DontDestroyOnLoadOfAChildMovesItToTheRoot) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->localPosition = Vec3(5, 0, 0);
  GameObject* child = GameObject::Create("Child", parent->transform());
  child->transform()->localPosition = Vec3(1, 0, 0);
  DontDestroyOnLoad(child);
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_FLOAT_EQ(child->transform()->position().x, 6);
  engine.LoadScene("SceneTestMenu");
  Step();
  EXPECT_EQ(GameObject::Find("Child"), child);
  EXPECT_EQ(GameObject::Find("Parent"), nullptr);
}

// Both ways of asking must refuse an unknown name at the call itself, with one error each, and
// leave nothing queued for later frames.
TEST_F(EngineSceneTest, UnknownSceneLogsOneErrorAndChangesNothing) {
  engine.LoadScene("SceneTestMenu");
  Step();
  GameObject::Create("Loose")->AddComponent<Recorder>(&calls, "loose");
  size_t objects = engine.objectCount();
  EXPECT_EQ(ErrorsDuring([] { SceneManager::LoadScene("NoSuchScene"); }), 1u);
  EXPECT_TRUE(Log::Contains("NoSuchScene"));
  std::shared_ptr<AsyncOperation> op;
  EXPECT_EQ(ErrorsDuring([&] { op = SceneManager::LoadSceneAsync("NoSuchScene"); }), 1u);
  EXPECT_EQ(op, nullptr);
  // A wrongly queued request would only show once frames run, so a few pass before the state is
  // compared.
  Step(3);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestMenu");
  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_EQ(engine.sceneLoadCount(), 1);
  EXPECT_EQ(CountOf(calls, "loose.OnDestroy"), 0u);
}

// There is no Step between the two requests, so the menu load is still pending when the unknown
// name is refused. The refusal must not clear it.
TEST_F(EngineSceneTest, UnknownSceneLeavesAnEarlierRequestInPlace) {
  engine.LoadScene("SceneTestMenu");
  engine.LoadScene("NoSuchScene");
  Step();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestMenu");
}

// At 60 frames a second the 0.25 s load takes about 15 frames. The old scene stays active for the
// whole wait, and the change comes in the same frame in which the operation is done.
TEST_F(EngineSceneTest, AsyncLoadProgressRisesThenTheSceneChanges) {
  engine.LoadScene("SceneTestMenu");
  Step();
  engine.SetAsyncLoadSeconds(0.25);
  auto op = SceneManager::LoadSceneAsync("SceneTestCity");
  ASSERT_NE(op, nullptr);
  std::vector<float> progress;
  // The limit of 60 frames keeps a load that never finishes from hanging the test; the assertion
  // after the loop then reports it.
  for (int i = 0; i < 60 && !op->isDone; ++i) {
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestMenu");
    Step();
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestCity");
  EXPECT_NE(GameObject::Find("CityRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
  ASSERT_GE(progress.size(), 3u) << "a quarter second of load shows several steps";
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]) << i;
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  // The loop stops at the first frame where the operation is done, so the last entry belongs to
  // that frame. The one before it must still be below 1, meaning full progress is not shown early.
  // The size check above also keeps this index in range.
  EXPECT_LT(progress[progress.size() - 2], 1.0f);
}

// A load asked for while a background one is still under way replaces it. The replaced operation
// never loads its scene, and it ends (done, marked superseded) when the load that replaced it is done,
// so a caller waiting on it is not left waiting for ever.
TEST_F(EngineSceneTest, ALoadThatReplacesABackgroundOneEndsItWhenItIsDone) {
  // A third scene is needed so that the replacing load can be told apart from both the starting
  // scene and the replaced one.
  Engine::RegisterScene("SceneTestHarbour", [] { GameObject::Create("HarbourRoot"); });
  struct Case {
    const char* what;
    bool replaceInBackground;
  } cases[] = {{"replaced by a direct load", false}, {"replaced by another background load", true}};
  // Both cases run in the same engine; loading the menu first gives the second pass the same start
  // as the first.
  for (const Case& k : cases) {
    engine.LoadScene("SceneTestMenu");
    Step();
    engine.SetAsyncLoadSeconds(0.25);
    auto first = SceneManager::LoadSceneAsync("SceneTestCity");
    ASSERT_NE(first, nullptr);
    // Three frames are 0.05 s of the 0.25 s load, so the first operation is under way but far from
    // done.
    Step(3);
    ASSERT_FALSE(first->isDone) << k.what;
    std::shared_ptr<AsyncOperation> second;
    if (k.replaceInBackground)
      second = SceneManager::LoadSceneAsync("SceneTestHarbour");
    else
      engine.LoadScene("SceneTestHarbour");
    // The mark is set at the moment of replacement, while done comes later, so a waiter can
    // already see that its scene will not come.
    EXPECT_TRUE(first->superseded) << k.what;
    EXPECT_FALSE(first->isDone) << k.what << ": not before the replacing load";
    // The check stands before each Step, so it covers every frame up to the change. A direct load
    // needs few passes, a background one about 15.
    for (int i = 0; i < 60 && SceneManager::GetActiveSceneName() != "SceneTestHarbour"; ++i) {
      EXPECT_FALSE(first->isDone) << k.what;
      Step();
    }
    ASSERT_EQ(SceneManager::GetActiveSceneName(), "SceneTestHarbour") << k.what;
    EXPECT_TRUE(first->isDone) << k.what;
    // Progress ends at full even though this operation's scene was never built, so code waiting on
    // either field gets through.
    EXPECT_FLOAT_EQ(first->progress, 1.0f) << k.what;
    if (second) {
      EXPECT_TRUE(second->isDone) << k.what;
      EXPECT_FALSE(second->superseded) << k.what;
    }
    // Half a second is more than the whole 0.25 s the first load needed, so a load that was still
    // running in secret would have switched scenes by now.
    Step(30);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "SceneTestHarbour")
        << k.what << ": the replaced scene never loads";
    EXPECT_EQ(GameObject::Find("CityRoot"), nullptr) << k.what;
  }
}

// The builder sets value only after AddComponent has returned, so Awake must be held back until
// the builder is finished. If it ran inside AddComponent, it would see 0.
TEST_F(EngineSceneTest, BuilderFieldsAreInPlaceWhenAwakeRuns) {
  struct Reader : Component {
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that ran too early and saw 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Engine::RegisterScene("SceneTestFields",
                        [] { GameObject::Create("r")->AddComponent<Reader>()->value = 7; });
  engine.LoadScene("SceneTestFields");
  Step();
  EXPECT_EQ(GameObject::Find("r")->GetComponent<Reader>()->seenInAwake, 7);
}

// ---- single instances ----

class Jukebox : public Singleton<Jukebox> {
 public:
  // Counts only the Awake calls that got past registration.
  int wakes = 0;
  void Awake() override {
    // A second instance is refused here and returns before doing any work, so its wakes stays at
    // 0.
    if (!RegisterInstance()) return;
    ++wakes;
  }
};

class Vault : public Singleton<Vault> {
 public:
  // Set in the constructor because the object is moved to the root while the component is being
  // added; setting the flag after AddComponent would be too late for that.
  Vault() { dontDestroy = true; }
};

TEST_F(EngineSceneTest, InstanceFindsAnExistingActiveComponent) {
  GameObject* go = GameObject::Create("Music");
  auto* existing = go->AddComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), existing);
  // Still one object: the lookup found the component and built nothing.
  EXPECT_EQ(engine.objectCount(), 1u);
}

// An instance on an inactive object does not count, so a new object is made beside it. The new one
// has already been through Awake when Instance returns, with no frame in between, and later calls
// give the same one back.
TEST_F(EngineSceneTest, InstanceCreatesAnObjectNamedAfterTheType) {
  GameObject* inactive = GameObject::Create("Sleeping");
  inactive->SetActive(false);
  inactive->AddComponent<Jukebox>();
  Jukebox* made = Jukebox::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "Jukebox");
  EXPECT_NE(made->gameObject(), inactive);
  EXPECT_EQ(made->wakes, 1);
  EXPECT_EQ(Jukebox::Instance(), made);
  EXPECT_EQ(GameObject::Find("Jukebox"), made->gameObject());
}

TEST_F(EngineSceneTest, SecondInstanceDestroysItsOwnObject) {
  Jukebox* first = Jukebox::Instance();
  GameObject* dup = GameObject::Create("Duplicate");
  auto* second = dup->AddComponent<Jukebox>();
  // Handles tell whether their object still lives, which a raw pointer cannot do once the Step
  // below has removed it.
  Handle<GameObject> hDup = dup;
  Handle<GameObject> hFirst = first->gameObject();
  EXPECT_EQ(second->wakes, 0);
  Step();
  // The whole duplicate object goes, not just the extra component, and the first instance stays
  // registered.
  EXPECT_FALSE(hDup);
  EXPECT_TRUE(hFirst);
  EXPECT_EQ(Jukebox::Instance(), first);
}

// Instance must not hand back the destroyed component; it has to notice the loss and build
// another.
TEST_F(EngineSceneTest, InstanceAfterTheFirstIsDestroyedMakesAFreshOne) {
  Handle<Jukebox> first = Jukebox::Instance();
  Destroy(first->gameObject());
  Step();
  EXPECT_FALSE(first);
  Jukebox* again = Jukebox::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->alive());
}

TEST_F(EngineSceneTest, DontDestroyInstanceSurvivesSceneChange) {
  GameObject* holder = GameObject::Create("Holder");
  // Placed under a parent that the scene change destroys, so the vault would go down with it if it
  // stayed a child.
  GameObject* go = GameObject::Create("VaultObject", holder->transform());
  Vault* v = go->AddComponent<Vault>();
  EXPECT_EQ(go->transform()->parent(), nullptr) << "made a root object to survive";
  Handle<Vault> hv = v;
  Handle<Jukebox> hj = Jukebox::Instance();
  engine.LoadScene("SceneTestMenu");
  Step();
  EXPECT_TRUE(hv);
  EXPECT_FALSE(hj) << "an instance without dontDestroy goes with its scene";
  EXPECT_EQ(Vault::Instance(), v);
}

// ---- lookups ----

class EngineLookupTest : public EngineTest {};

// Covers both ways to be inactive: off is switched off itself, while underOff is switched on but
// sits under an inactive parent.
TEST_F(EngineLookupTest, FindAndFindWithTagIgnoreInactiveObjects) {
  GameObject* off = GameObject::Create("Enemy");
  off->tag = "Enemy";
  off->SetActive(false);
  GameObject* parentOff = GameObject::Create("Squad");
  parentOff->SetActive(false);
  GameObject* underOff = GameObject::Create("Enemy", parentOff->transform());
  underOff->tag = "Enemy";
  EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
  GameObject* on = GameObject::Create("Enemy");
  on->tag = "Enemy";
  EXPECT_EQ(GameObject::Find("Enemy"), on);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), on);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
  parentOff->SetActive(true);
  // Two are found now: on, and underOff, whose parent is active again. The first object is still
  // switched off.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
}

TEST_F(EngineLookupTest, FindObjectOfTypeIgnoresInactiveAndDestroyed) {
  struct Marker : Component {};
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Marker>();
  a->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  GameObject* b = GameObject::Create("b");
  auto* mb = b->AddComponent<Marker>();
  EXPECT_EQ(FindObjectOfType<Marker>(), mb);
  Destroy(b);
  // No Step has run since Destroy, so a destroyed object must drop out of lookups at once and not
  // only when it is removed.
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
}

struct PathCase {
  const char* path;
  const char* expected;  // name of the found object, or "" for none
};

// Builds one tree for all path cases, with an object hidden by its own flag, one hidden by its
// parent, and two objects that share the name Panel.
class EngineFindPathTest : public EngineLookupTest, public ::testing::WithParamInterface<PathCase> {
 protected:
  void SetUp() override {
    // Canvas/Panel/Title, Canvas/Panel/Hidden (inactive), Canvas/Off (inactive)/Label, Other/Panel
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject::Create("Title", panel->transform());
    GameObject::Create("Hidden", panel->transform())->SetActive(false);
    GameObject* off = GameObject::Create("Off", canvas->transform());
    GameObject::Create("Label", off->transform());
    off->SetActive(false);
    GameObject* other = GameObject::Create("Other");
    // The tag is the only thing that tells this Panel from the one under Canvas.
    GameObject::Create("Panel", other->transform())->tag = "second";
  }
};

TEST_P(EngineFindPathTest, FindsActiveObjectsByPath) {
  GameObject* found = GameObject::Find(GetParam().path);
  std::string expected = GetParam().expected;
  if (expected.empty()) {
    // The streamed name is evaluated only when the check fails, which is when found is not null.
    EXPECT_EQ(found, nullptr) << found->name;
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, expected);
  }
}

// A name without a slash is found at any depth, as Title shows, but a path must begin at a root
// object: Panel/Title finds nothing because Panel has a parent. A leading slash changes nothing
// for a path that starts at a root, and an empty name finds nothing.
INSTANTIATE_TEST_SUITE_P(Paths, EngineFindPathTest,
                         ::testing::Values(PathCase{"Canvas/Panel/Title", "Title"},
                                           PathCase{"/Canvas/Panel", "Panel"}, PathCase{"Canvas", "Canvas"},
                                           PathCase{"Title", "Title"}, PathCase{"Canvas/Panel/Hidden", ""},
                                           PathCase{"Canvas/Off/Label", ""}, PathCase{"Panel/Title", ""},
                                           PathCase{"Canvas/Nope", ""}, PathCase{"", ""}));

// A plain test that borrows the tree of the parameterised fixture, so it must not call GetParam.
// Matching the last name alone could return the Panel under Canvas.
TEST_F(EngineFindPathTest, PathChoosesTheRightRoot) {
  GameObject* p = GameObject::Find("Other/Panel");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tag, "second");
}

}  // namespace
}  // namespace ls::test
