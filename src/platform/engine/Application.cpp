/*
 * Keeps the program's focus, pause and quit state for one run and spreads each change, first to
 * the running components and then to the signal's listeners. The host reports changes through the
 * Notify functions. Quit only sets a flag, which the host reads through QuitRequested.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"

namespace quillet::Application {
namespace {

struct State {
  bool focused = true;
  bool paused = false;
  bool quitting = false;
  bool quitRequested = false;
  Signal<bool> onFocus;
  Signal<bool> onPause;
  Signal<> onQuit;
  Signal<MemoryUsage> onMemoryUsage;
};
PerRun<State> state;

template <class... Args>
void Broadcast(void (Component::*hook)(Args...), const Signal<Args...>& signal, Args... args) {
  for (Ref<Component> component : FindComponents<Component>()) {
    // An earlier hook may have destroyed or disabled this component, so both are checked just
    // before its call.
    if (component && component->Running()) Guarded([&] { (*component.*hook)(args...); });
  }
  Guarded([&] { signal.Fire(args...); });
}

}  // namespace

bool Focused() { return state->focused; }
bool Paused() { return state->paused; }
bool Quitting() { return state->quitting; }
void Quit() { state->quitRequested = true; }
bool QuitRequested() { return state->quitRequested; }

Signal<bool>& OnFocus() { return state->onFocus; }
Signal<bool>& OnPause() { return state->onPause; }
Signal<>& OnQuit() { return state->onQuit; }
Signal<MemoryUsage>& OnMemoryUsage() { return state->onMemoryUsage; }

void NotifyFocus(bool focused) {
  // The new value is stored before the broadcast, so a hook that asks Focused already sees it.
  if (std::exchange(state->focused, focused) == focused) return;
  Broadcast(&Component::OnFocus, state->onFocus, focused);
}

void NotifyPause(bool paused) {
  if (std::exchange(state->paused, paused) == paused) return;
  Broadcast(&Component::OnPause, state->onPause, paused);
}

void NotifyQuit() {
  if (state->quitting) return;
  NotifyFocus(false);
  NotifyPause(true);
  // Set between the notices: during focus and pause Quitting is still false, during OnQuit it is
  // true.
  state->quitting = true;
  Broadcast(&Component::OnQuit, state->onQuit);
}

}  // namespace quillet::Application
