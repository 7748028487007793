#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace quillet {

// Draws through SDL: into a window, or, without one, only the pictures that are asked for. A
// picture that changed in part is drawn only there: into the window itself where it keeps its
// pixels once they are shown, which no API promises, or else into a copy of the window kept for
// that. A picture that changed over much of the window, such as the rays turning behind a card,
// keeps what lies under the change and stayed the same, when that covers enough of the window
// again and again to be worth drawing once.
class SdlRenderer : public Renderer {
 public:
  // `window` must outlive this. `windowKeepsPixels` is what ShowInk found.
  explicit SdlRenderer(SDL_Renderer* window = nullptr, bool windowKeepsPixels = false);
  SdlRenderer(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  // Puts the ink colour on the screen at once, as the first picture, and answers whether the
  // window still holds what was drawn in it after it has been shown.
  static bool ShowInk(SDL_Renderer* window);

  // Draws as into a window, into a hidden one of that size, whose pixels Shown reads back.
  static std::unique_ptr<SdlRenderer> InHiddenWindow(int width, int height);
  Bitmap Shown() const;

  bool WantsFrames() const override { return window_ != nullptr; }
  void Present(const DrawList& picture, const Rect& changed) override;
  Bitmap Capture(const DrawList& picture) override;
  void DrawInto(Texture& still, const DrawList& picture) override;
  void UploadAhead(Texture& texture) override;
  double LetGoOfUnused(const DrawList& onScreen) override;
  // How many textures the renderer holds now.
  size_t TexturesHeld() const { return uploaded_.size(); }

 private:
  // The start of a picture, drawn once into a texture of the window's size.
  struct Underlay {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
    DrawList picture;  // whose first `triangles` it holds
    int triangles = 0;
    uint64_t revision = 0;  // of the textures, which it shows as they were then
  };
  struct Uploaded {
    Ref<Texture> source;
    SDL_Texture* texture = nullptr;  // null until the first pixels arrive
    double lastDrawn = 0;
  };
  struct Ahead {
    Ref<Texture> texture;
    double until = 0;  // when it is no longer kept for the screen that asked
  };

  // What SDL does not do for it, where SDL draws through OpenGL; null elsewhere.
  struct GlCalls {
    void (*attachToFramebuffer)(unsigned target, unsigned attachment, unsigned kind,
                                unsigned texture, int level) = nullptr;
    void (*flush)() = nullptr;
  };

  SDL_Renderer* Target() const;
  // After drawing into a texture.
  void BackToWindow();
  const GlCalls& Gl();
  // Once the window is drawn into again, after textures were destroyed.
  void LetDestroyedGo();
  // Only inside `area`, when there is one.
  void Draw(const DrawList& picture, bool waitForTextures, const SDL_Rect* area = nullptr);
  // The triangles from `from` to `to` in drawing order, over what is there.
  void DrawTriangles(const DrawList& picture, int from, int to, bool waitForTextures);
  // Answers false, having drawn nothing, when no underlay serves.
  bool DrawOverUnderlay(const DrawList& picture);
  bool MakeUnderlay(const DrawList& picture, int triangles, const SDL_Rect& whole);
  // Of those whose textures are uploaded.
  int FirstSeenTriangle(const DrawList& picture) const;
  void UploadUnseen(const DrawList& picture, int from, int to, bool waitForTextures);
  // A little of one texture asked for ahead, and each frame a little more.
  void UploadSomeAhead(const DrawList& onScreen);
  bool Complete(const Texture& texture) const;
  bool KeepCopyOf(const SDL_Rect& whole);
  void DrawInCopy(const DrawList& picture, SDL_Rect area);
  // Its entry, made if need be, and the textures of replaced landscapes let go before a new one.
  Uploaded& Held(Texture& source);
  SDL_Texture* Upload(Texture& source, bool wait, int mostRows = Texture::kAllRows);
  void DropIf(bool (*unwanted)(const Uploaded&));
  void Drop(const Uploaded& uploaded);

  std::shared_ptr<void> hiddenWindow_;  // owns `window_`, when that is a hidden window's
  SDL_Renderer* window_;
  bool windowKeepsPixels_;
  std::map<const Texture*, Uploaded> uploaded_;
  std::vector<Ahead> ahead_;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> copy_;  // of the window, or null
  bool copyIsCurrent_ = false;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> scratch_;  // drawn into by LetDestroyedGo
  bool destroyed_ = false;                                        // a texture, since LetDestroyedGo
  DrawList previous_;                                             // the last picture shown
  Underlay underlay_;
  int sharedBefore_ = 0;  // triangles that the picture before had in common with its own before
  int framesAlike_ = 0;
  std::optional<GlCalls> gl_;  // found when first needed
};

}  // namespace quillet
