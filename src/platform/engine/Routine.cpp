/*
 * Turns co_await into notes on the fiber that the coroutine belongs to. A wait fills in the
 * fiber's `waiting`, which Scheduler tests in its later passes, while awaiting a routine makes it
 * the fiber's `current`, which Fiber::Resume then runs.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Scheduler.h"

namespace quillet {
namespace {

void Suspend(Routine::Handle waiter, Fiber::Waiting waiting) {
  // The frame is noted so that Fiber::Due refuses to resume the fiber again within it.
  waiting.sinceFrame = Time::FrameCount();
  waiter.promise().fiber->waiting = waiting;
}

void SuspendFor(Routine::Handle waiter, double seconds, double (*clock)()) {
  // Zero, negative and NaN seconds give a deadline of now; with the clock at 10, 2 seconds give
  // 12.
  Suspend(waiter, {.clock = clock, .deadline = clock() + (seconds > 0 ? seconds : 0)});
}

}  // namespace

void Routine::await_suspend(Handle caller) {
  // Fiber::Resume goes back to the caller at the end. The fiber must be set before the routine
  // runs, because its own waits write to it.
  handle_.promise().caller = caller;
  handle_.promise().fiber = caller.promise().fiber;
  caller.promise().fiber->current = handle_;
}

void Routine::await_resume() const {
  // This runs as the caller resumes, so an exception climbs the chain of awaiting routines one by
  // one.
  if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

RoutineHandle::operator bool() const { return fiber_ && !fiber_->Abandoned(); }

void RoutineHandle::Stop() {
  if (fiber_) fiber_->Stop();
}

void RoutineHandle::await_suspend(Routine::Handle waiter) {
  // The test reads this handle through a raw pointer, so the handle must stay in place until the
  // wait ends.
  Wait::SuspendUntil(
      waiter, [](void* self) { return !*static_cast<RoutineHandle*>(self); }, this);
}

RoutineHandle StartTask(Routine routine) {
  return Scheduler::Get().Start(std::move(routine), nullptr, nullptr);
}

RoutineHandle StartTask(const Object& owner, Routine routine) {
  // The routine is then freed without having run.
  if (!owner.Alive()) return {};
  return Scheduler::Get().Start(std::move(routine), &owner, nullptr);
}

void Wait::SuspendUntil(Routine::Handle waiter, bool (*over)(void*), void* state,
                        double (*quiet)(void*)) {
  Suspend(waiter, {.over = over, .quiet = quiet, .state = state});
}

void NextFrame::await_suspend(Routine::Handle waiter) const { Suspend(waiter, {}); }

void EndOfFrame::await_suspend(Routine::Handle waiter) const {
  Suspend(waiter, {.endOfFrame = true});
}

void Seconds::await_suspend(Routine::Handle waiter) const {
  SuspendFor(waiter, seconds, waiter.promise().fiber->component ? Time::Scaled : Time::Real);
}

void RealSeconds::await_suspend(Routine::Handle waiter) const {
  SuspendFor(waiter, seconds, Time::Real);
}

}  // namespace quillet
