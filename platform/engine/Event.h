// Change events: handlers run in registration order; a handler owned by an object ends when that
// object is destroyed, and subscribing or unsubscribing during a raise is safe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace ls {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // The handler stops when `owner` is destroyed.
  SubscriptionId Subscribe(const Object* owner, Handler handler) {
    // Handlers of owners gone since are dropped now, not only at the next raise, so an event that is
    // rarely raised does not collect them.
    Compact();
    auto e = std::make_shared<Entry>();
    e->id = ++nextId_;
    if (owner) {
      e->owner = owner->life();
      e->hasOwner = true;
    }
    e->ownerPtr = owner;
    e->handler = std::move(handler);
    entries_.push_back(e);
    return e->id;
  }
  // A handler with no owner: the caller must unsubscribe it.
  SubscriptionId Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

  void Unsubscribe(SubscriptionId id) {
    for (auto& e : entries_)
      if (e->id == id) e->removed = true;
    Compact();
  }
  void UnsubscribeAll(const Object* owner) {
    for (auto& e : entries_)
      if (e->ownerPtr == owner) e->removed = true;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  void Invoke(Args... args) {
    // A snapshot: handlers added now wait for the next raise, removed ones are skipped.
    auto snapshot = entries_;
    ++raising_;
    for (auto& e : snapshot) {
      if (e->removed || !OwnerAlive(*e)) continue;
      e->handler(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  // Handlers held, live or not yet dropped.
  size_t Held() const { return entries_.size(); }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (!e->removed && OwnerAlive(*e)) ++n;
    return n;
  }

 private:
  struct Entry {
    SubscriptionId id = 0;
    std::weak_ptr<LifeToken> owner;
    const Object* ownerPtr = nullptr;
    bool hasOwner = false;
    bool removed = false;
    Handler handler;
  };
  static bool OwnerAlive(const Entry& e) {
    if (!e.hasOwner) return true;
    auto l = e.owner.lock();
    return l && l->alive;
  }
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed || !OwnerAlive(*e); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  SubscriptionId nextId_ = 0;
  int raising_ = 0;
};

}  // namespace ls
