#pragma once

#include <chrono>

namespace quillet {

class Engine;

// How the window's frame loop sleeps while the game is still: until the engine's next frame can
// change something, input comes, or another thread posts work for the main thread. Only one
// exists at a time.
class FrameRest {
 public:
  using Clock = std::chrono::steady_clock;
  // The longest sleep. A signal that lands on another thread is noticed when it ends.
  static constexpr Clock::duration kLongest = std::chrono::milliseconds(500);

  // From now on, each post to the main thread ends a rest, or the next one.
  FrameRest();
  FrameRest(const FrameRest&) = delete;
  ~FrameRest();

  // When the engine's next frame can change something, counted from the start of its last frame.
  static Clock::time_point NextChange(const Engine& engine, Clock::time_point lastFrame);
  // Sleeps until `wake`, input or a post, unless `wake` is less than `frame` away. Answers how
  // long it slept, in seconds.
  static double Until(Clock::time_point wake, Clock::duration frame);
  // Ends the rest, from any thread.
  static void Wake();
};

}  // namespace quillet
