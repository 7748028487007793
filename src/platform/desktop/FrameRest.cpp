/*
 * Turns the engine's idle time into a wait on SDL's event queue, which input or the event pushed
 * by Wake cuts short. NextChange gives the moment to sleep to, and Until does the sleeping.
 */
#include "platform/desktop/FrameRest.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"

namespace quillet {

FrameRest::FrameRest() {
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  SetMainThreadWaker(Wake);
}

FrameRest::~FrameRest() {
  SetMainThreadWaker(nullptr);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

FrameRest::Clock::time_point FrameRest::NextChange(const Engine& engine,
                                                   Clock::time_point lastFrame) {
  const double idle = engine.IdleSeconds();
  if (!(idle > 0)) return lastFrame;
  // The cap is applied in floating seconds, since an endless idle time would not fit the clock's
  // own duration.
  const std::chrono::duration<double> longest = kLongest;
  return lastFrame + std::chrono::duration_cast<Clock::duration>(
                         std::min(std::chrono::duration<double>(idle), longest));
}

double FrameRest::Until(Clock::time_point wake, Clock::duration frame) {
  const auto start = Clock::now();
  if (wake - start <= frame) return 0;
  const auto rest = std::min(wake - start, kLongest);
  // Rounded up to whole milliseconds, so that 20.3 ms waits 21 and does not end early. The answer
  // is still capped at the 20.3.
  SDL_WaitEventTimeout(
      nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(rest).count()));
  return std::chrono::duration<double>(std::min(Clock::now() - start, rest)).count();
}

void FrameRest::Wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

}  // namespace quillet
