#pragma once

namespace quillet {

// One run of the game. The host makes one, provides its services and calls Frame. When it ends,
// every scene is destroyed and every PerRun variable is dropped, with no notice to the game: call
// Application::NotifyQuit first for an orderly end. Only one exists at a time.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  ~Engine();

  // Runs one frame. While the game is paused only the host's scene takes part. When the picture has
  // changed and there is a Renderer that wants frames, it is drawn.
  // `restedSeconds`, a part of `realSeconds`, is how long the host slept because IdleSeconds
  // allowed it: that part is not cut short as a stall would be.
  void Frame(double realSeconds, double restedSeconds = 0);

  // Real seconds from the last frame until a frame can change anything: the earliest that a
  // routine's clock wait ends or a component's per-frame hook has work, or Time::kForever. 0 as
  // long as anything is unsure: input or posted actions waiting, a finger down, a scene loading, a
  // picture decoding or not yet shown, a routine waiting for a frame or a condition, or a
  // component that does not say.
  double IdleSeconds() const;
};

}  // namespace quillet
