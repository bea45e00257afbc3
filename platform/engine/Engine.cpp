// The runtime's frame, object lifecycle, sequences, delayed calls and scene changes.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

Engine* g_current = nullptr;
// Engines alive, oldest first: the newest is current. One destroyed out of turn (a fixture making its
// next engine before the last one goes) is taken out, so the current engine is never a destroyed one.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> live;
  return live;
}

// Lists of components kept in creation order take a new member at its place.
void InsertInOrder(std::vector<Component*>& list, Component* c, uint64_t order) {
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](uint64_t o, const Component* x) { return o < x->creationOrder(); });
  list.insert(at, c);
}

std::map<std::string, SceneBuilder>& SceneTable() {
  static std::map<std::string, SceneBuilder> table;
  return table;
}

const ProcessState::Part kResetScenes{[] { SceneTable().clear(); }};

}  // namespace

struct Engine::Sequence {
  CoroutineId id;
  Component* owner;
  std::weak_ptr<LifeToken> ownerLife;
  Coroutine::HandleType handle;
  bool stopped = false;
  bool running = false;
};

struct Engine::DelayedCall {
  uint64_t id;
  const Component* owner;
  std::weak_ptr<LifeToken> ownerLife;
  std::string name;
  double due;
  double rate;  // 0: once
  std::function<void()> call;
  bool cancelled = false;
};

Engine::Engine() {
  LiveEngines().push_back(this);
  g_current = this;
}

Engine::~Engine() {
  // Tear down every object as a scene change would, surviving ones included, with this engine current
  // so the objects' last calls reach it.
  g_current = this;
  for (auto& o : objects_) o->survives_ = false;
  for (GameObject* root : RootObjects()) DestroyNow(root);
  RunDestruction();
  for (auto& s : sequences_)
    if (s->handle) s->handle.destroy();
  sequences_.clear();
  std::erase(LiveEngines(), this);
  g_current = LiveEngines().empty() ? nullptr : LiveEngines().back();
}

Engine* Engine::Current() { return g_current; }

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

void Engine::Destroy(GameObject* object, double delay) {
  if (!object || object->destroyRequested_) return;
  if (delay > 0) {
    delayedDestroys_.push_back({Handle<GameObject>(object), time_.time + delay});
    return;
  }
  object->destroyRequested_ = true;
  for (Transform* child : object->transform_.children()) {
    // Children go with their parent; mark them so lookups skip them from now on.
    std::vector<Transform*> stack{child};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->destroyRequested_ = true;
      for (auto& c : t->gameObject()->components_) c->destroyRequested_ = true;
      for (Transform* cc : t->children()) stack.push_back(cc);
    }
  }
  for (auto& c : object->components_) c->destroyRequested_ = true;
  destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  destroyQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform_.parent()) object->transform_.SetParent(nullptr, true);
  object->survives_ = true;
}

std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> scene, kept;
  for (auto& o : objects_) {
    if (o->transform_.parent() || !o->alive()) continue;
    (o->survives_ ? kept : scene).push_back(o.get());
  }
  scene.insert(scene.end(), kept.begin(), kept.end());
  return scene;
}

// ---- lifecycle ----

void Engine::OnComponentAttached(Component* c) {
  c->order_ = nextOrder_++;
  components_.push_back(c);
  pendingStart_.push_back(c);
  c->startQueued_ = true;
  if (deferDepth_ > 0) {
    deferred_.push_back(c);
    return;
  }
  if (c->gameObject()->activeInHierarchy()) Activate(c);
}

void Engine::Activate(Component* c) {
  GameObject* go = c->gameObject();
  if (c->destroyRequested_ && !c->awoken_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy() && c->alive()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  if (c->startParked_) Unpark(c);
}

void Engine::Unpark(Component* c) {
  c->startParked_ = false;
  if (c->started_ || !c->alive()) return;
  if (!c->startQueued_) {
    c->startQueued_ = true;
    InsertInOrder(pendingStart_, c, c->order_);
  }
  // During the start pass, one later in creation order than the component starting now still starts
  // in this pass, as it would have had it stayed on the list.
  if (startPass_) InsertInOrder(lateStarts_, c, c->order_);
}

void Engine::Deactivate(Component* c) {
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  StopAllCoroutines(c);
}

void Engine::EndDefer() {
  if (--deferDepth_ > 0) return;
  // Components queued while building: Awake then OnEnable, in creation order.
  while (!deferred_.empty()) {
    std::vector<Component*> batch;
    batch.swap(deferred_);
    for (Component* c : batch) {
      if (!c->alive()) continue;
      if (c->gameObject()->activeInHierarchy()) Activate(c);
    }
  }
}

void Engine::PropagateActive(GameObject* object, bool nowActive) {
  // Components of this object first, then children whose own flag is on.
  std::vector<Component*> comps;
  for (auto& c : object->components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (nowActive) {
      if (deferDepth_ > 0) {
        if (!c->awoken_) {
          if (std::find(deferred_.begin(), deferred_.end(), c) == deferred_.end()) deferred_.push_back(c);
          continue;
        }
      }
      if (object->activeInHierarchy()) Activate(c);
    } else if (!object->activeInHierarchy()) {  // a callback may have switched it back on
      Deactivate(c);
    }
  }
  // A callback may have moved a child elsewhere: it was told by that move, not by this one.
  std::vector<Transform*> kids = object->transform_.children();
  for (Transform* t : kids)
    if (t->parent() == &object->transform_ && t->gameObject()->activeSelf_)
      PropagateActive(t->gameObject(), nowActive);
}

void Engine::OnActiveChanged(GameObject* object, bool wasActive) {
  bool nowActive = object->activeInHierarchy();
  if (wasActive != nowActive) PropagateActive(object, nowActive);
}

void Engine::OnReparented(GameObject* object, bool wasActive) { OnActiveChanged(object, wasActive); }

void Engine::OnComponentEnabledChanged(Component* c) {
  if (!c->gameObject()->activeInHierarchy()) return;
  if (c->enabled_) {
    if (deferDepth_ > 0 && !c->awoken_) return;
    Activate(c);
  } else if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
}

// ---- sequences ----

void detail::SuspendOn(Coroutine::promise_type& p, WaitKind kind, double seconds,
                       std::function<bool()> pred) {
  if (Engine* e = Engine::Current()) e->SuspendCurrent(p, kind, seconds, std::move(pred));
}

void Coroutine::promise_type::unhandled_exception() {
  Log::Error("A timed sequence stopped on an exception");
}

void Engine::SuspendCurrent(Coroutine::promise_type& p, WaitKind kind, double seconds,
                            std::function<bool()> pred) {
  p.wait.kind = kind;
  p.wait.frame = time_.frameCount;
  p.wait.predicate = std::move(pred);
  switch (kind) {
    case WaitKind::Scaled: p.wait.until = time_.time + seconds; break;
    case WaitKind::Realtime: p.wait.until = time_.realtimeSinceStartup + seconds; break;
    default: p.wait.until = 0; break;
  }
}

CoroutineId Engine::StartCoroutine(Component* owner, Coroutine sequence) {
  if (!sequence.valid()) return 0;
  if (!owner->gameObject()->activeInHierarchy()) {
    Log::Warning("Sequence not started: object '" + owner->gameObject()->name + "' is inactive");
    return 0;
  }
  auto s = std::make_unique<Sequence>();
  s->id = nextId_++;
  s->owner = owner;
  s->ownerLife = owner->life();
  s->handle = sequence.Release();
  Sequence* raw = s.get();
  sequences_.push_back(std::move(s));
  ResumeSequence(*raw);
  return raw->id;
}

void Engine::ResumeSequence(Sequence& s) {
  Sequence* outer = running_;
  running_ = &s;
  s.running = true;
  s.handle.promise().wait = {};
  s.handle.resume();
  s.running = false;
  running_ = outer;
  if (s.handle.done()) s.stopped = true;
}

void Engine::StopCoroutine(Component* owner, CoroutineId id) {
  for (auto& s : sequences_)
    if (s->owner == owner && s->id == id) s->stopped = true;
}

void Engine::StopAllCoroutines(Component* owner) {
  for (auto& s : sequences_)
    if (s->owner == owner) s->stopped = true;
  // Frames are freed in RunSequences, never while one of them is running or the pass walks the list.
  if (!running_ && !sequencePass_) {
    auto it = std::remove_if(sequences_.begin(), sequences_.end(), [&](auto& s) {
      if (s->owner == owner && !s->running) {
        s->handle.destroy();
        return true;
      }
      return false;
    });
    sequences_.erase(it, sequences_.end());
  }
}

void Engine::RunSequences() {
  // A predicate may switch objects off, which stops their sequences; the flag keeps the list in place.
  sequencePass_ = true;
  size_t count = sequences_.size();
  for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
    Sequence& s = *sequences_[i];
    if (s.stopped) continue;
    auto life = s.ownerLife.lock();
    if (!life || !life->alive || !s.owner->gameObject()->activeInHierarchy()) {
      s.stopped = true;
      continue;
    }
    const WaitState& w = s.handle.promise().wait;
    if (time_.frameCount <= w.frame) continue;
    bool due = false;
    switch (w.kind) {
      case WaitKind::None:
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::Scaled: due = time_.time >= w.until - 1e-9; break;
      case WaitKind::Realtime: due = time_.realtimeSinceStartup >= w.until - 1e-9; break;
      case WaitKind::Until: due = !w.predicate || w.predicate(); break;
    }
    if (due && !s.stopped) ResumeSequence(s);
  }
  sequencePass_ = false;
  auto it = std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) {
    if (s->stopped && !s->running) {
      s->handle.destroy();
      return true;
    }
    return false;
  });
  sequences_.erase(it, sequences_.end());
}

// ---- delayed calls ----

void Engine::AddInvoke(Component* owner, const std::string& name, double delay, double rate,
                       std::function<void()> call) {
  auto d = std::make_unique<DelayedCall>();
  d->id = nextId_++;
  d->owner = owner;
  d->ownerLife = owner->life();
  d->name = name;
  d->due = time_.time + std::max(0.0, delay);
  d->rate = std::max(0.0, rate);
  d->call = std::move(call);
  earliestDue_ = delayed_.empty() ? d->due : std::min(earliestDue_, d->due);
  delayed_.push_back(std::move(d));
}

void Engine::CancelInvoke(Component* owner, const std::string* name) {
  for (auto& d : delayed_)
    if (!d->cancelled && d->owner == owner && (!name || d->name == *name)) {
      d->cancelled = true;
      ++cancelledCalls_;
    }
}

bool Engine::IsInvoking(const Component* owner, const std::string* name) const {
  for (auto& d : delayed_)
    if (!d->cancelled && d->owner == owner && (!name || d->name == *name)) return true;
  return false;
}

void Engine::RunDelayed() {
  // Most frames nothing is due yet: skip the walk, only dropping what was cancelled.
  if (delayed_.empty() || time_.time + 1e-9 < earliestDue_) {
    if (cancelledCalls_ > 0) std::erase_if(delayed_, [](auto& d) { return d->cancelled; });
    cancelledCalls_ = 0;
    return;
  }
  // Due calls in order of their due time; a call may add or cancel others.
  for (int guard = 0; guard < 10000; ++guard) {
    DelayedCall* next = nullptr;
    for (auto& d : delayed_) {
      if (d->cancelled) continue;
      auto life = d->ownerLife.lock();
      if (!life || !life->alive) {
        d->cancelled = true;
        continue;
      }
      if (d->due <= time_.time + 1e-9 && (!next || d->due < next->due)) next = d.get();
    }
    if (!next) break;
    auto call = next->call;
    if (next->rate > 0) {
      next->due += next->rate;
      if (next->due <= time_.time) next->due = time_.time + next->rate;  // never catch up in a burst
    } else {
      next->cancelled = true;
    }
    call();
  }
  std::erase_if(delayed_, [](auto& d) { return d->cancelled; });
  cancelledCalls_ = 0;
  for (size_t i = 0; i < delayed_.size(); ++i)
    earliestDue_ = i == 0 ? delayed_[i]->due : std::min(earliestDue_, delayed_[i]->due);
}

// ---- destruction ----

void Engine::TearDown(Component* c) {
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  StopAllCoroutines(c);
  CancelInvoke(c, nullptr);
}

void Engine::DestroyNow(GameObject* object) {
  if (!object->destroyRequested_) {
    object->destroyRequested_ = true;
    for (auto& c : object->components_) c->destroyRequested_ = true;
  }
  destroyQueue_.push_back(object);
}

void Engine::DestroyComponentNow(Component* c) {
  TearDown(c);
  c->MarkDead();
  GameObject* go = c->gameObject();
  std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
  std::erase(pendingStart_, c);
  if (c->started_) std::erase(updaters_, c);
  auto& list = go->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
}

void Engine::DestroyTree(GameObject* go) {
  // Parents before children. The callbacks may re-parent: an object pulled under a dying one goes
  // with it, and an object moved out of the tree is unlinked from its new, living parent below.
  std::vector<GameObject*> dying;
  std::vector<GameObject*> pending{go};
  while (!pending.empty()) {
    std::vector<GameObject*> wave;
    std::vector<GameObject*> stack(pending.rbegin(), pending.rend());
    pending.clear();
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (g->tornDown_) continue;
      g->tornDown_ = true;
      wave.push_back(g);
      const auto& kids = g->transform_.children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (GameObject* g : wave) {
      dying.push_back(g);
      g->destroyRequested_ = true;
      std::vector<Component*> comps;
      for (auto& c : g->components_) comps.push_back(c.get());
      for (Component* c : comps) {
        c->destroyRequested_ = true;
        if (c->alive()) TearDown(c);
      }
    }
    for (GameObject* g : dying)
      for (Transform* t : g->transform_.children())
        if (!t->gameObject()->tornDown_) pending.push_back(t->gameObject());
  }
  for (GameObject* g : dying) {
    for (auto& c : g->components_) {
      c->destroyRequested_ = true;
      c->MarkDead();
    }
    g->MarkDead();
  }
  for (GameObject* g : dying) {
    Transform* parent = g->transform_.parent();
    if (parent && !parent->gameObject()->tornDown_) g->transform_.DetachFromParent();
  }
}

void Engine::RunDestruction() {
  // Objects die only here, so an empty queue means there is nothing to free.
  if (destroyQueue_.empty()) return;
  for (int guard = 0; guard < 1000 && !destroyQueue_.empty(); ++guard) {
    std::vector<Object*> batch;
    batch.swap(destroyQueue_);
    for (Object* o : batch) {
      if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->alive()) DestroyComponentNow(c);
        continue;
      }
      auto* go = static_cast<GameObject*>(o);
      if (go->alive()) DestroyTree(go);
    }
  }
  // Drop dead components from the lists while they can still be asked, then free the objects;
  // children of a dead parent are dead too.
  auto deadComponent = [](Component* c) { return !c || !c->alive(); };
  std::erase_if(components_, deadComponent);
  std::erase_if(pendingStart_, deadComponent);
  std::erase_if(updaters_, deadComponent);
  std::erase_if(objects_, [](auto& o) { return !o->alive(); });
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  SceneTable()[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) { return SceneTable().count(name) > 0; }

std::vector<std::string> Engine::SceneNames() {
  std::vector<std::string> names;
  for (auto& [k, v] : SceneTable()) names.push_back(k);
  return names;
}

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' is not registered");
    return;
  }
  pendingScene_ = name;
  SupersedePendingAsync();
}

void Engine::SupersedePendingAsync() {
  if (!pendingAsync_) return;
  pendingAsync_->superseded = true;
  supersededAsync_.push_back(std::move(pendingAsync_));
  pendingAsync_.reset();
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' is not registered");
    return nullptr;
  }
  SupersedePendingAsync();
  pendingAsync_ = std::make_shared<AsyncOperation>();
  pendingAsync_->sceneName = name;
  asyncElapsed_ = 0;
  pendingScene_.clear();
  return pendingAsync_;
}

void Engine::DoSceneChange() {
  std::string next;
  std::shared_ptr<AsyncOperation> op;
  if (!pendingScene_.empty()) {
    next.swap(pendingScene_);
  } else if (pendingAsync_) {
    asyncElapsed_ += time_.unscaledDeltaTime;
    double f = asyncLoadSeconds_ > 0 ? asyncElapsed_ / asyncLoadSeconds_ : 1.0;
    pendingAsync_->progress = static_cast<float>(std::min(0.9, 0.9 * f));
    if (f < 1.0) return;
    op = std::move(pendingAsync_);
    next = op->sceneName;
  } else {
    return;
  }
  // Loads replaced before this one end with it; ones replaced while it builds wait for the next.
  std::vector<std::shared_ptr<AsyncOperation>> replaced;
  replaced.swap(supersededAsync_);
  for (auto& hook : unloadHooks_) hook();
  for (GameObject* root : RootObjects())
    if (!root->survives_) DestroyNow(root);
  RunDestruction();
  activeScene_ = next;
  ++sceneLoads_;
  {
    DeferAwake defer(*this);
    auto it = SceneTable().find(next);
    if (it != SceneTable().end() && it->second) it->second();
  }
  for (auto& hook : loadedHooks_) hook(next);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
  for (auto& r : replaced) {
    r->progress = 1;
    r->isDone = true;
  }
}

// ---- the frame ----

void Engine::SetApplicationPaused(bool paused) { pauseEvents_.push_back(paused); }

void Engine::RunStarts() {
  // In creation order, over the list as it stands (components added by a Start wait for the next
  // frame). One that cannot start yet, asleep, disabled or on an inactive object, is parked off the
  // list, so frames do not walk it again; activating it brings it back (Activate).
  startBatch_.assign(pendingStart_.begin(), pendingStart_.end());
  lateStarts_.clear();
  startPass_ = true;
  size_t i = 0, j = 0;
  uint64_t last = 0;
  for (;;) {
    while (j < lateStarts_.size() && lateStarts_[j]->order_ <= last) ++j;  // passed: next frame
    Component* a = i < startBatch_.size() ? startBatch_[i] : nullptr;
    Component* b = j < lateStarts_.size() ? lateStarts_[j] : nullptr;
    if (!a && !b) break;
    Component* c;
    if (a && (!b || a->order_ < b->order_)) {
      c = a;
      ++i;
    } else {
      c = b;
      ++j;
    }
    last = c->order_;
    if (!c->alive() || c->started_ || c->destroyRequested_) continue;
    if (!c->awoken_ || !c->enabled_ || !c->gameObject()->activeInHierarchy()) {
      c->startParked_ = true;
      continue;
    }
    c->started_ = true;
    InsertInOrder(updaters_, c, c->order_);
    c->Start();
  }
  startPass_ = false;
  lateStarts_.clear();
  std::erase_if(pendingStart_, [](Component* c) {
    bool drop = c->started_ || c->destroyRequested_ || c->startParked_;
    if (drop) c->startQueued_ = false;
    return drop;
  });
}

namespace {
// Nothing is freed before the frame's destruction step, so the snapshot's pointers stay valid; a
// component asked to go earlier in the frame gets no further calls.
bool Updates(const Component* c) {
  return c && c->started() && c->enabled() && !c->destroyRequested() && c->gameObject()->activeInHierarchy();
}
}  // namespace

void Engine::RunUpdates() {
  // Only started components are ever updated.
  updateSnapshot_.assign(updaters_.begin(), updaters_.end());
  for (Component* c : updateSnapshot_)
    if (Updates(c)) c->Update();
  for (Component* c : updateSnapshot_)
    if (Updates(c)) c->LateUpdate();
}

void Engine::Frame(double realDelta) {
  // 1. input and pause/resume
  for (auto& hook : inputHooks_) hook();
  if (!pauseEvents_.empty()) {
    std::vector<bool> events;
    events.swap(pauseEvents_);
    for (bool p : events) {
      if (p == paused_) continue;
      paused_ = p;
      std::vector<Component*> snapshot = components_;
      for (Component* c : snapshot)
        if (c && c->alive() && c->awoken_ && c->gameObject()->activeInHierarchy()) c->OnApplicationPause(p);
    }
  }
  // 2. clocks
  if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;  // a broken clock must not poison time
  time_.realtimeSinceStartup += realDelta;
  time_.unscaledDeltaTime = std::min(realDelta, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  // 3. a requested scene change
  DoSceneChange();
  // 4. Start
  RunStarts();
  // 5. physics in fixed steps of scaled time
  for (auto& hook : physicsHooks_) hook(time_.deltaTime);
  // 6. Update
  RunUpdates();
  // 7. delayed calls and sequences
  for (auto& d : delayedDestroys_)
    if (d.target && d.due <= time_.time + 1e-9) {
      Destroy(d.target.get());
      d.target.reset();
    }
  std::erase_if(delayedDestroys_, [](auto& d) { return !d.target; });
  RunDelayed();
  RunSequences();
  // 8. deferred destruction
  RunDestruction();
}

}  // namespace ls
