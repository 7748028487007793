#pragma once

#include <map>
#include <memory>

#include "platform/ui/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace quillet {

// Draws through SDL: into a window, or, without one, only the pictures that are asked for. A
// picture that changed in part is drawn only there: into the window itself where it keeps its
// pixels once they are shown, which no API promises, or else into a copy of the window kept for
// that.
class SdlRenderer : public Renderer {
 public:
  // `window` must outlive this. `windowKeepsPixels` is what ShowInk found.
  explicit SdlRenderer(SDL_Renderer* window = nullptr, bool windowKeepsPixels = false);
  SdlRenderer(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  // Puts the ink colour on the screen at once, as the first picture, and answers whether the
  // window still holds what was drawn in it after it has been shown.
  static bool ShowInk(SDL_Renderer* window);

  bool WantsFrames() const override { return window_ != nullptr; }
  void Present(const DrawList& picture, const Rect& changed) override;
  Bitmap Capture(const DrawList& picture) override;
  void DrawInto(Texture& still, const DrawList& picture) override;
  double LetGoOfUnused(const DrawList& onScreen) override;
  // How many textures the renderer holds now.
  size_t TexturesHeld() const { return uploaded_.size(); }

 private:
  struct Uploaded {
    Ref<Texture> source;
    SDL_Texture* texture = nullptr;  // null until the first pixels arrive
    double lastDrawn = 0;
  };

  SDL_Renderer* Target() const;
  // Only inside `area`, when there is one.
  void Draw(const DrawList& picture, bool waitForTextures, const SDL_Rect* area = nullptr);
  bool KeepCopyOf(const SDL_Rect& whole);
  void DrawInCopy(const DrawList& picture, SDL_Rect area);
  SDL_Texture* Upload(Texture& source, bool wait);
  void DropIf(bool (*unwanted)(const Uploaded&));
  static void Drop(const Uploaded& uploaded);

  SDL_Renderer* window_;
  bool windowKeepsPixels_;
  std::map<const Texture*, Uploaded> uploaded_;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> copy_;  // of the window, or null
  bool copyIsCurrent_ = false;
};

}  // namespace quillet
