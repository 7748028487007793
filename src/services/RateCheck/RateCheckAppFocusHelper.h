#pragma once

#include "platform/engine/Signal.h"

namespace quillet {

// Passes the app's focus and pause notices on to rate modules, which are no components.
struct RateCheckAppFocusHelper {
  Signal<bool> OnAppFocus;
  Signal<bool> OnAppPause;

  void FireFocus(bool focused) const { OnAppFocus.Fire(focused); }
  void FirePause(bool paused) const { OnAppPause.Fire(paused); }
};

}  // namespace quillet
