#pragma once

#include <cstdint>

// Frame time, in seconds. For dates and the time of day see DateTime.
namespace quillet::Time {

float Delta();      // this frame's length, scaled
float RealDelta();  // this frame's length; capped after a stall, but not scaled
double Scaled();    // the sum of Delta since the start
double Real();      // time since the start, stalls and pauses included
int64_t FrameCount();

float Scale();
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float seconds);  // 0 stops the fixed steps
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the Engine: starts a frame and answers how many fixed steps it holds.
int BeginFrame(double realSeconds, bool paused);

}  // namespace quillet::Time
