#pragma once

#include <memory>
#include <typeinfo>

#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"

namespace quillet {

// Whatever the host supplies (the clock, files, the renderer, each outside service) is found by
// its interface. The host provides each at start-up, and a test may put its own in its place.
template <class Interface>
inline PerRun<std::shared_ptr<Interface>> providedService;

template <class Interface>
void ProvideService(std::shared_ptr<Interface> service) {
  providedService<Interface> = std::move(service);
}

template <class Interface>
Interface* FindService() {
  return providedService<Interface>->get();
}

[[noreturn]] void ThrowMissingService(const std::type_info& interface);

template <class Interface>
Interface& Service() {
  Interface* service = FindService<Interface>();
  if (!service) ThrowMissingService(typeid(Interface));
  return *service;
}

// How a service answers: on the main thread, in order, at the start of the next frame in which the
// game is not paused. Safe from any thread.
void PostToMainThread(Action answer);
// Called, on the posting thread, after each post: a host that sleeps between frames wakes there.
// Null for none.
void SetMainThreadWaker(void (*wake)());
// For a queue of one's own that other threads fill and a per-frame hook empties.
void WakeMainThread();

bool IsMainThread();

// For the Engine.
void BecomeMainThread();
void RunPostedActions();
bool HasPostedActions();
void DropPostedActions();

}  // namespace quillet
