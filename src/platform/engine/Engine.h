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
  void Frame(double realSeconds);
};

}  // namespace quillet
