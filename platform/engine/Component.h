// A behaviour attached to a game object; the engine calls its lifecycle methods at fixed moments.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  uint64_t creationOrder() const { return order_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Lifecycle. Each runs on the main thread and never concurrently with another.

  // Once, when created on an active object or when its object first becomes active. Fields set by the
  // scene or template builder are in place; other objects may not have woken yet.
  virtual void Awake() {}
  // After Awake, and each time the component becomes enabled on an active object.
  virtual void OnEnable() {}
  // When it becomes disabled or its object inactive, and before OnDestroy.
  virtual void OnDisable() {}
  // Once, before the first Update; every object of the frame's scene has woken already.
  virtual void Start() {}
  // Every frame while enabled on an active object; never before Start.
  virtual void Update() {}
  // Every frame after all Updates, in the same order.
  virtual void LateUpdate() {}
  // At the end of the frame of Destroy, or at a scene change; only if Awake ran. Its object still exists.
  virtual void OnDestroy() {}
  // The app lost (true) or regained (false) the foreground.
  virtual void OnApplicationPause(bool paused) {}
  // After the physics step that began a contact with a non-trigger collider.
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  // After the physics step in which a trigger began or stopped overlapping `other`.
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}

  // Timed sequences: the first part runs at once, up to its first wait.
  CoroutineId StartCoroutine(Coroutine sequence);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Named delayed calls in scaled game time; they die with the component.
  void Invoke(const std::string& name, double seconds, std::function<void()> call);
  void InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> call);
  void CancelInvoke();
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startParked_ = false;    // not started, off the start list until it is next activated
  bool startQueued_ = false;    // on the engine's start list
  uint64_t order_ = 0;          // creation order
};

}  // namespace ls
