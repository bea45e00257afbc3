// Timed sequences as C++20 coroutines. A sequence is owned by the component that started it and
// stops when that component's object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace ls {

enum class WaitKind { None, NextFrame, Scaled, Realtime, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;   // game time or real time, by kind
  int64_t frame = 0;  // the frame of the suspension; resumes on a later frame only
  std::function<bool()> predicate;
};

class Coroutine {
 public:
  struct promise_type {
    WaitState wait;
    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(HandleType h) : h_(h) {}
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  ~Coroutine() {
    if (h_) h_.destroy();
  }
  HandleType Release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  HandleType h_;
};

// Identifies a running sequence for StopCoroutine; 0 is none.
using CoroutineId = uint64_t;

namespace detail {
void SuspendOn(Coroutine::promise_type& p, WaitKind kind, double seconds, std::function<bool()> pred = {});
}

// Waits `seconds` of scaled game time: stands still while the time scale is 0.
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const {
    detail::SuspendOn(h.promise(), WaitKind::Scaled, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const {
    detail::SuspendOn(h.promise(), WaitKind::Realtime, seconds);
  }
  void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const {
    detail::SuspendOn(h.promise(), WaitKind::NextFrame, 0);
  }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const {
    detail::SuspendOn(h.promise(), WaitKind::Until, 0, predicate);
  }
  void await_resume() const noexcept {}
};

}  // namespace ls
