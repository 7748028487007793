#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Time.h"

namespace quillet {

struct Fiber;

// A coroutine that the frame loop steps. It does nothing until it is started (by
// Component::StartRoutine or StartTask) or awaited by another routine.
//
// Take parameters by value, and never write one as a capturing lambda. g++ 12 destroys a lambda or
// a braced aggregate twice when it is written inside a co_await expression and owns something, so
// name such an argument on a line before.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Fiber* fiber = nullptr;
    Handle caller;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it in place, as a call would.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend struct Fiber;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// A started routine. True while it runs; awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Fiber> fiber) : fiber_(fiber) {}

  explicit operator bool() const;
  void Stop();

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiter);
  void await_resume() const {}

 private:
  Ref<Fiber> fiber_;
};

// Starts a routine that belongs to no node and counts all its seconds in real time.
RoutineHandle StartTask(Routine routine);
// The same, but it dies with `owner`.
RoutineHandle StartTask(const Object& owner, Routine routine);

// What every wait has in common. All but EndOfFrame take at least one frame.
struct Wait {
  bool await_ready() const { return false; }
  void await_resume() const {}

 protected:
  static void SuspendUntil(Routine::Handle waiter, bool (*over)(void*), void* state,
                           double (*quiet)(void*) = nullptr);
  friend class RoutineHandle;
};

struct NextFrame : Wait {
  void await_suspend(Routine::Handle waiter) const;
};

// Ends after this frame's drawing.
struct EndOfFrame : Wait {
  void await_suspend(Routine::Handle waiter) const;
};

// Scaled time in a component's routine, real time in a task.
struct Seconds : Wait {
  explicit Seconds(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Handle waiter) const;
  double seconds;
};

struct RealSeconds : Wait {
  explicit RealSeconds(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Handle waiter) const;
  double seconds;
};

// Tests the condition once a frame, from the next frame on. To go on at once when it already
// holds, write `while (!condition) co_await NextFrame();`.
template <class Condition>
struct Until : Wait {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture only `this`, references, numbers and Refs: see Routine");

  explicit Until(Condition condition) : condition(condition) {}
  void await_suspend(Routine::Handle waiter) {
    const auto holds = [](void* self) -> bool { return static_cast<Until*>(self)->condition(); };
    SuspendUntil(waiter, holds, this);
  }
  Condition condition;
};

// The same, and `quiet` answers for how many more real seconds, at least, the condition will not
// hold, so that the host may sleep meanwhile; in every frame that runs, the condition is tested.
template <class Condition, class Quiet>
struct UntilDue : Wait {
  static_assert(std::is_trivially_destructible_v<Condition> &&
                    std::is_trivially_destructible_v<Quiet>,
                "capture only `this`, references, numbers and Refs: see Routine");

  UntilDue(Condition condition, Quiet quiet) : condition(condition), quiet(quiet) {}
  void await_suspend(Routine::Handle waiter) {
    const auto holds = [](void* self) -> bool { return static_cast<UntilDue*>(self)->condition(); };
    const auto left = [](void* self) -> double { return static_cast<UntilDue*>(self)->quiet(); };
    SuspendUntil(waiter, holds, this, left);
  }
  Condition condition;
  Quiet quiet;
};

// Until, for a condition on the game's own state, which only frames change: while it does not
// hold, the host may sleep until something else wakes it.
template <class Condition>
auto UntilChange(Condition condition) {
  const auto quiet = [condition] { return condition() ? 0 : Time::kForever; };
  return UntilDue(condition, quiet);
}

// Calls `step` once a frame with the progress: 0 at once, and exactly 1 at the end. Pass
// Time::RealDelta to go on while time is stopped.
template <class Step>
Routine Tween(float seconds, Step step, float (*delta)() = Time::Delta) {
  static_assert(std::is_trivially_destructible_v<Step>,
                "capture only `this`, references, numbers and Refs: see Routine");
  for (float elapsed = 0; elapsed < seconds; elapsed += delta()) {
    step(elapsed / seconds);
    co_await NextFrame();
  }
  step(1.f);
}

// Waits, then calls the action if there is one: StartRoutine(After(Seconds(2), callback)).
template <class AnyWait>
Routine After(AnyWait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace quillet
