#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"

namespace quillet {

// The event bus. Each event type has its own listeners, which are called at once and in order, in
// any of the forms that Signal takes. Pointers in a payload hold only while it is being delivered.
//
//   GEvent_GF_SceneChange::RegisterWhileEnabled(this, &Backdrop::OnSceneChange);
//   GEvent_GF_SceneChange{.sceneName = "Game"}.FireEvent("GF: Scene changed");
template <class Event>
class GEvent {
 public:
  std::string Description;  // a label for whoever debugs
  bool UserEvent = true;    // false when the player did not cause it

  template <class... Listener>
  static void RegisterListener(Listener... listener) {
    listeners->Add(listener...);
  }
  template <class Owner, class Method>
  static void RegisterWhileEnabled(Owner* owner, Method method) {
    listeners->AddWhileEnabled(owner, method);
  }
  template <class... Listener>
  static void UnregisterListener(Listener... listener) {
    listeners->Remove(listener...);
  }

  void FireEvent() {
    if (std::exchange(hasFired, true)) {
      throw std::logic_error(
          "This event has already fired, to prevent infinite loops you can't refire an event");
    }
    listeners->Fire(static_cast<const Event&>(*this));
  }
  void FireEvent(std::string description) {
    Description = std::move(description);
    FireEvent();
  }

 private:
  static inline PerRun<Signal<const Event&>> listeners;
  bool hasFired = false;
};

}  // namespace quillet
