#pragma once

#include <string>

#include "platform/engine/Signal.h"

// The running program, as the game sees it.
namespace quillet::Application {

bool Focused();
bool Paused();
bool Quitting();  // the quit notice has gone out
// Asks the host to close after this frame.
void Quit();
bool QuitRequested();

// For listeners that are not components. They hear each notice after the components.
Signal<bool>& OnFocus();
Signal<bool>& OnPause();
Signal<>& OnQuit();

enum class MemoryUsage { kHigh, kCritical };
Signal<MemoryUsage>& OnMemoryUsage();

// For the host. A notice that changes nothing is dropped.
void NotifyFocus(bool focused);
void NotifyPause(bool paused);
// Focus lost, pause, then quit.
void NotifyQuit();

}  // namespace quillet::Application
