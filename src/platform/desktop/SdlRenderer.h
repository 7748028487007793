#pragma once

#include <map>

#include "platform/ui/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace quillet {

// Draws through SDL: into a window, or, without one, only the pictures that are asked for.
class SdlRenderer : public Renderer {
 public:
  // `window` must outlive this.
  explicit SdlRenderer(SDL_Renderer* window = nullptr) : window_(window) {}
  SdlRenderer(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  bool WantsFrames() const override { return window_ != nullptr; }
  void Present(const DrawList& picture) override;
  Bitmap Capture(const DrawList& picture) override;

 private:
  struct Uploaded {
    Ref<Texture> source;
    SDL_Texture* texture = nullptr;  // null until the first pixels arrive
    double lastDrawn = 0;
  };

  SDL_Renderer* Target() const;
  void Draw(const DrawList& picture, bool waitForTextures);
  SDL_Texture* Upload(Texture& source, bool wait);
  void DropIf(bool (*unwanted)(const Uploaded&));

  SDL_Renderer* window_;
  std::map<const Texture*, Uploaded> uploaded_;
};

}  // namespace quillet
