#pragma once

#include <cstdint>
#include <limits>

// Frame time, in seconds. For dates and the time of day see DateTime.
namespace quillet::Time {

float Delta();      // this frame's length, scaled
float RealDelta();  // this frame's length; capped after a stall, but not scaled
double Scaled();    // the sum of Delta since the start
double Real();      // time since the start, stalls and pauses included
int64_t FrameCount();

// For a wait with no end in sight.
constexpr double kForever = std::numeric_limits<double>::infinity();
// How long, in real seconds, that much scaled time takes at the present scale.
double RealSecondsFor(double scaledSeconds);

float Scale();
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float seconds);  // 0 stops the fixed steps
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the Engine: starts a frame and answers how many fixed steps it holds. Of `realSeconds`, the
// `restedSeconds` that the host slept because nothing could change count in full; the rest is
// capped, so that after a stall the game carries on from where it was.
int BeginFrame(double realSeconds, bool paused, double restedSeconds = 0);

}  // namespace quillet::Time
