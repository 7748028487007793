/*
 * Holds the clock of a run, which BeginFrame moves on by one frame. From the real seconds passed
 * it derives the capped delta, then the scaled one, and pays whole fixed steps out of the scaled
 * time saved up. A new scale therefore shows in Delta from the next BeginFrame, but in
 * RealSecondsFor at once.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/PerRun.h"

namespace quillet::Time {
namespace {

// After a stall the game carries on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

struct State {
  float delta = 0;
  float realDelta = 0;
  double scaled = 0;
  double real = 0;
  // Scaled time that no fixed step has covered yet, carried over to the next frame.
  double unstepped = 0;
  int64_t frame = 0;
  float scale = 1;
  float fixedStep = 0.02f;
  int targetFrameRate = 60;
};
PerRun<State> state;

}  // namespace

float Delta() { return state->delta; }
float RealDelta() { return state->realDelta; }
double Scaled() { return state->scaled; }
double Real() { return state->real; }
int64_t FrameCount() { return state->frame; }
float Scale() { return state->scale; }
void SetScale(float scale) { state->scale = std::max(0.f, scale); }
float FixedStep() { return state->fixedStep; }
void SetFixedStep(float seconds) { state->fixedStep = std::max(0.f, seconds); }
int TargetFrameRate() { return state->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }

double RealSecondsFor(double scaledSeconds) {
  if (scaledSeconds <= 0) return 0;
  // At scale 0.5, 3 scaled seconds take 6 real ones; at scale 0 they never pass.
  return state->scale > 0 ? scaledSeconds / state->scale : kForever;
}

int BeginFrame(double realSeconds, bool paused, double restedSeconds) {
  State& time = *state;
  ++time.frame;
  time.real += realSeconds;
  // The clamp needs realSeconds to be at least 0.
  const double rested = std::clamp(restedSeconds, 0.0, realSeconds);
  // A frame of 5 seconds counts as 0.1 if none of it was rest, but as the full 5 if 4.98 of it
  // was.
  time.realDelta = static_cast<float>(std::min(realSeconds - rested, kLongestFrame) + rested);
  time.delta = paused ? 0 : time.realDelta * time.scale;
  time.scaled += time.delta;
  if (time.fixedStep == 0) return 0;

  time.unstepped += time.delta;
  // With 0.05 saved up and a step of 0.02 this gives 2 steps and leaves 0.01.
  const int steps = static_cast<int>(time.unstepped / time.fixedStep);
  time.unstepped -= steps * static_cast<double>(time.fixedStep);
  return steps;
}

}  // namespace quillet::Time
