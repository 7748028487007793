/*
 * Owns the started routines and resumes them when their waits are over. Start runs a routine up to
 * its first wait; after that Run and RunEndOfFrame step it, each taking its own kind of wait.
 * Stopping only marks a fiber as ended, and its coroutine frames live on until Sweep, so a pass
 * can go on by index while routines stop or start others.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/World.h"

namespace quillet {
namespace {

// Frame times are floats; without this, sixty frames of 1/60 s could fall short of one second.
constexpr double kClockSlack = 1e-6;

bool TakesPart(const Fiber& fiber) {
  // A fiber left out keeps its wait unchanged. Deadlines are absolute, so one that passes
  // meanwhile makes the fiber due as soon as it takes part again.
  return !fiber.Abandoned() && World::TakesPart(fiber.component);
}

}  // namespace

Fiber::Fiber(Routine routine) : root(std::move(routine)), current(root.handle_) {
  // The promise keeps this address, so a fiber must not move; the scheduler holds each by
  // unique_ptr.
  current.promise().fiber = this;
}

// Entering and leaving an awaited routine only changes `current`; this loop does the resuming.
void Fiber::Resume() {
  // If A awaits B, resuming A makes B current and the loop runs B. When B is done, its caller A is
  // current again and goes on at once. A wait leaves `current` as it was, which ends the loop; a
  // finished root has no caller, which breaks out of it.
  while (true) {
    const Routine::Handle running = current;
    running.resume();
    if (running.done()) current = running.promise().caller;
    if (!current) break;
    if (current == running || Abandoned()) return;
  }
  Stop();
  if (const auto exception = root.handle_.promise().exception) {
    Guarded([&] { std::rethrow_exception(exception); });
  }
}

bool Fiber::Due() {
  // The frame test keeps a fiber that was started or suspended in this frame from running again in
  // it.
  if (waiting.endOfFrame || waiting.sinceFrame == Time::FrameCount()) return false;
  if (waiting.clock) return waiting.clock() + kClockSlack >= waiting.deadline;
  if (!waiting.over) return true;
  try {
    return waiting.over(waiting.state);
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    Stop();
    return false;
  }
}

Scheduler& Scheduler::Get() {
  static PerRun<Scheduler> scheduler;
  return *scheduler;
}

RoutineHandle Scheduler::Start(Routine routine, const Object* owner, Component* component) {
  Fiber& fiber = *fibers_.emplace_back(std::make_unique<Fiber>(std::move(routine)));
  fiber.component = component;
  // Tells a fiber without an owner from one whose owner has died, which counts as abandoned.
  fiber.hasOwner = owner != nullptr;
  if (owner) fiber.owner = owner->Lifetime();
  // Comes last, because the routine may read its component in its first wait. It may also start
  // others and make the vector grow, which moves the pointers but not this fiber.
  fiber.Resume();
  return RoutineHandle(fiber);
}

void Scheduler::StopAllOf(const Component& component) {
  for (const auto& fiber : fibers_) {
    if (fiber->component.Get() == &component) fiber->Stop();
  }
}

void Scheduler::StopOnInactiveNodes() {
  for (const auto& fiber : fibers_) {
    if (fiber->component && !fiber->component->node().ActiveInHierarchy()) fiber->Stop();
  }
}

void Scheduler::Run() {
  for (size_t i = 0; i < fibers_.size(); ++i) {
    Fiber& fiber = *fibers_[i];
    // Abandoned is asked again because the condition that Due calls may throw or stop the fiber.
    if (TakesPart(fiber) && fiber.Due() && !fiber.Abandoned()) fiber.Resume();
  }
}

void Scheduler::RunEndOfFrame() {
  for (size_t i = 0; i < fibers_.size(); ++i) {
    Fiber& fiber = *fibers_[i];
    if (fiber.waiting.endOfFrame && TakesPart(fiber)) fiber.Resume();
  }
}

double Scheduler::IdleSeconds() const {
  double idle = Time::kForever;
  for (const auto& fiber : fibers_) {
    if (!TakesPart(*fiber)) continue;
    const Fiber::Waiting& waiting = fiber->waiting;
    if (waiting.endOfFrame || (!waiting.clock && !waiting.quiet)) return 0;
    if (waiting.quiet) {
      try {
        idle = std::min(idle, waiting.quiet(waiting.state));
      } catch (const std::exception&) {
        return 0;  // Due reports it
      }
      if (!(idle > 0)) return 0;
      continue;
    }
    // Takes off the same slack that Due allows: with a deadline of 12 and the clock at 10, just
    // under 2 seconds are left. Scaled time is converted below, as the host sleeps in real time.
    const double left = waiting.deadline - waiting.clock() - kClockSlack;
    if (waiting.clock == &Time::Real) {
      idle = std::min(idle, left);
    } else if (waiting.clock == &Time::Scaled) {
      idle = std::min(idle, Time::RealSecondsFor(left));
    } else {
      return 0;
    }
    if (idle <= 0) return 0;
  }
  return idle;
}

void Scheduler::Sweep() {
  // By index: freeing a routine runs the destructors of its locals, which may start another.
  for (size_t i = 0; i < fibers_.size(); ++i) {
    if (!fibers_[i]->Abandoned()) continue;
    // Moved out first, so the destructors run at the end of this step, when the vector is whole
    // again. Stepping `i` back then visits the fiber that slid into the gap; at 0 it wraps around
    // and the loop's increment brings it back.
    const auto finished = std::move(fibers_[i]);
    fibers_.erase(fibers_.begin() + static_cast<ptrdiff_t>(i--));
  }
}

}  // namespace quillet
