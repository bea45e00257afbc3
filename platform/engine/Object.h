// Base of everything the engine can destroy: a life token that weak handles watch.
#pragma once

#include <memory>
#include <type_traits>

namespace ls {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  // False once destruction has been carried out (the object is about to be freed).
  bool alive() const { return life_->alive; }
  // True from the Destroy request on, until the end of the frame frees the object.
  bool destroyRequested() const { return destroyRequested_; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 protected:
  friend class Engine;
  void MarkDead() { life_->alive = false; }
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<LifeToken> life_;
};

// A reference that may outlive its target: reads as null once the target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {  // NOLINT: implicit on purpose, handles are assigned from raw pointers
    if (target) {
      life_ = target->life();
      ptr_ = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return (ptr_ && !life_.expired() && life_.lock()->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  std::weak_ptr<LifeToken> life_;
  T* ptr_ = nullptr;
};

}  // namespace ls
