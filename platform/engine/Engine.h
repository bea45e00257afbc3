// The runtime: owns every object, runs one frame in the documented order, changes scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace ls {

struct TimeState {
  double deltaTime = 0;          // unscaled step x time scale
  double unscaledDeltaTime = 0;  // real step, capped
  double time = 0;               // scaled time since start
  double unscaledTime = 0;       // unscaled time since start
  double realtimeSinceStartup = 0;
  double timeScale = 1;
  double fixedDeltaTime = 1.0 / 50.0;
  int64_t frameCount = 0;
  double maximumDeltaTime = 1.0 / 3.0;
};

class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  // Another load was asked for before this one finished: it never loads, and it is done when the load
  // that replaced it is, so nobody waits on it for ever.
  bool superseded = false;
  std::string sceneName;
};

using SceneBuilder = std::function<void()>;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the last one constructed and not yet destroyed).
  static Engine* Current();

  // One frame: input, clocks, scene change, Start, physics, Update, delayed calls and sequences,
  // destruction. Drawing is the front end's, after this returns.
  void Frame(double realDelta);

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* object, double delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // Root objects of the scene, then the surviving ones, in creation order.
  std::vector<GameObject*> RootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (c && !c->destroyRequested() && c->gameObject()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (c && !c->destroyRequested() && c->gameObject()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }

  // Scenes. Builders are registered once per process; a load happens at step 3 of the next frame.
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> SceneNames();
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  // Real seconds an asynchronous load takes at the least, so its progress can be seen.
  void SetAsyncLoadSeconds(double seconds) { asyncLoadSeconds_ = seconds; }
  int64_t sceneLoadCount() const { return sceneLoads_; }

  // App pause and resume, delivered at step 1 of the next frame.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }

  // Hooks of the platform systems: step 1 (input) and step 5 (physics, with the scaled delta),
  // and the moment before a scene is torn down.
  void AddInputHook(std::function<void()> hook) { inputHooks_.push_back(std::move(hook)); }
  void AddPhysicsHook(std::function<void(double)> hook) { physicsHooks_.push_back(std::move(hook)); }
  void AddSceneUnloadHook(std::function<void()> hook) { unloadHooks_.push_back(std::move(hook)); }
  void AddSceneLoadedHook(std::function<void(const std::string&)> hook) {
    loadedHooks_.push_back(std::move(hook));
  }

  // While a builder runs, Awake and OnEnable wait until it returns, so they see the built fields.
  class DeferAwake {
   public:
    explicit DeferAwake(Engine& e) : e_(e) { ++e_.deferDepth_; }
    ~DeferAwake() { e_.EndDefer(); }
    DeferAwake(const DeferAwake&) = delete;
    DeferAwake& operator=(const DeferAwake&) = delete;

   private:
    Engine& e_;
  };

  // Internal: used by GameObject, Component and the sequences.
  void OnComponentAttached(Component* c);
  void OnActiveChanged(GameObject* object, bool wasActive);
  void OnReparented(GameObject* object, bool wasActive);
  void OnComponentEnabledChanged(Component* c);
  CoroutineId StartCoroutine(Component* owner, Coroutine sequence);
  void StopCoroutine(Component* owner, CoroutineId id);
  void StopAllCoroutines(Component* owner);
  void AddInvoke(Component* owner, const std::string& name, double delay, double rate,
                 std::function<void()> call);
  void CancelInvoke(Component* owner, const std::string* name);
  bool IsInvoking(const Component* owner, const std::string* name) const;
  void SuspendCurrent(Coroutine::promise_type& p, WaitKind kind, double seconds, std::function<bool()> pred);

 private:
  struct Sequence;
  struct DelayedCall;
  struct DelayedDestroy {
    Handle<GameObject> target;
    double due;
  };

  void EndDefer();
  void Activate(Component* c);
  void Unpark(Component* c);
  void Deactivate(Component* c);
  void PropagateActive(GameObject* object, bool nowActive);
  void DoSceneChange();
  void RunStarts();
  void RunUpdates();
  void RunDelayed();
  void RunSequences();
  void RunDestruction();
  void SupersedePendingAsync();
  void DestroyNow(GameObject* object);
  void DestroyTree(GameObject* object);
  void DestroyComponentNow(Component* c);
  void TearDown(Component* c);
  void ResumeSequence(Sequence& s);

  TimeState time_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;    // creation order; null where destroyed
  std::vector<Component*> pendingStart_;  // may start now; in creation order
  std::vector<Component*> startBatch_;    // reused by RunStarts
  std::vector<Component*> lateStarts_;    // brought back during RunStarts, in creation order
  bool startPass_ = false;
  std::vector<Component*> updaters_;        // started components, in creation order
  std::vector<Component*> updateSnapshot_;  // reused each frame to spare an allocation
  std::vector<Component*> deferred_;
  int deferDepth_ = 0;
  uint64_t nextOrder_ = 1;
  std::vector<Object*> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::vector<std::unique_ptr<DelayedCall>> delayed_;
  double earliestDue_ = 0;     // no live delayed call is due before this
  size_t cancelledCalls_ = 0;  // cancelled calls still in delayed_
  uint64_t nextId_ = 1;
  Sequence* running_ = nullptr;
  bool sequencePass_ = false;  // RunSequences is walking the list: stopped ones are only marked

  std::string activeScene_;
  std::string pendingScene_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  std::vector<std::shared_ptr<AsyncOperation>> supersededAsync_;
  double asyncElapsed_ = 0;
  double asyncLoadSeconds_ = 0.5;
  int64_t sceneLoads_ = 0;

  bool paused_ = false;
  std::vector<bool> pauseEvents_;
  std::vector<std::function<void()>> inputHooks_;
  std::vector<std::function<void(double)>> physicsHooks_;
  std::vector<std::function<void()>> unloadHooks_;
  std::vector<std::function<void(const std::string&)>> loadedHooks_;
};

}  // namespace ls
