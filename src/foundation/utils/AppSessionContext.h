#pragma once

#include "platform/engine/DateTime.h"

// How long this run of the app has lasted.
namespace quillet::AppSessionContext {

void hook();  // a start-up hook

int AmountOfSessions();
DateTime StartTime();
TimeSpan RealSessionTimeSpan();
inline double RealSessionTimeSeconds() { return RealSessionTimeSpan().TotalSeconds(); }
// Counted in ticks, from a second after the game was ready.
TimeSpan SessionTimeSpan();
inline double SessionTimeSeconds() { return SessionTimeSpan().TotalSeconds(); }

}  // namespace quillet::AppSessionContext
