#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace quillet {

// Has `reset(state)` called when the running Engine ends. Latest first.
void AtEndOfRun(void (*reset)(void*), void* state);
void EndRun();

// A static variable that lasts for one run of the game. It is made on first use and dropped with
// the Engine, so a test or a trial can start the game many times in one process. Every mutable
// static is one of these. Main thread only.
//
//   static inline PerRun<bool> CanDrag{true};     CanDrag = false;  if (CanDrag) ...
//   static inline PerRun<Signal<int>> OnScored;   OnScored->Fire(3);
template <class T>
class PerRun {
 public:
  PerRun() = default;
  template <class U>
  explicit PerRun(U initial) : make_([initial](std::optional<T>& to) { to.emplace(initial); }) {}
  PerRun(const PerRun&) = delete;

  T& operator*() {
    if (!value_) Make();
    return *value_;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  PerRun& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  void Make() {
    if (make_) {
      make_(value_);
    } else {
      value_.emplace();
    }
    AtEndOfRun([](void* self) { static_cast<PerRun*>(self)->value_.reset(); }, this);
  }

  std::function<void(std::optional<T>&)> make_;
  std::optional<T> value_;
};

}  // namespace quillet
