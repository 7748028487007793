#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace quillet {

// A started routine, with the chain of routines that it is awaiting and what the innermost of them
// waits for.
struct Fiber : Object {
  struct Waiting {
    bool endOfFrame = false;
    int64_t sinceFrame = 0;
    double (*clock)() = nullptr;
    double deadline = 0;
    bool (*over)(void*) = nullptr;
    double (*quiet)(void*) = nullptr;  // how long `over` will answer false, in real seconds
    void* state = nullptr;
  };

  explicit Fiber(Routine routine);

  void Resume();
  void Stop() { EndLife(); }
  bool Abandoned() const { return !Alive() || (hasOwner && !owner.Alive()); }
  bool Due();

  Routine root;
  Routine::Handle current;
  Waiting waiting;
  Ref<Component> component;  // null for a task
  bool hasOwner = false;
  LifeToken owner;
};

// Steps every routine and task, in the order in which they were started.
class Scheduler {
 public:
  static Scheduler& Get();

  RoutineHandle Start(Routine routine, const Object* owner, Component* component);
  void StopAllOf(const Component& component);
  void StopOnInactiveNodes();

  void Run();
  void RunEndOfFrame();
  // Real seconds until the first routine that waits on a clock is due; 0 if one waits for a frame
  // or a condition.
  double IdleSeconds() const;
  // Frees the finished ones. Stopping alone does not, because a routine may stop itself.
  void Sweep();

 private:
  std::vector<std::unique_ptr<Fiber>> fibers_;
};

}  // namespace quillet
