#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/engine/Time.h"

namespace quillet {
namespace {

constexpr SDL_Color kInk{0x22, 0x30, 0x4a, 0xff};
// A shade away from the ink, which nobody can tell from it.
constexpr SDL_Color kNearlyInk{0x22, 0x30, 0x4b, 0xff};
constexpr double kKeepUnusedSeconds = 5;
// When a new landscape arrives, those not drawn for a second go first. Held the full while, the
// one it replaced would still stand beside the next two.
constexpr double kKeepReplacedSeconds = 1;
// Copying the kept copy into the window costs about a third of drawing the whole of a level.
constexpr double kMostShareDrawnInCopy = 0.5;
// A level covers the window about twice over, so this much under a change saves more than the
// copy costs.
constexpr double kLeastScreensUnder = 1.5;
constexpr int kAllTriangles = std::numeric_limits<int>::max() / 3;
// Frames in a row that must begin alike before their start is kept: a start that changes every few
// frames, as under a trace, would cost a copy at each change and spare little.
constexpr int kFramesAlikeBeforeKeeping = 10;
// Of a texture that is not seen yet, about this many pixels are uploaded in a frame: 2 MiB, a
// millisecond or two of a software rasteriser's time, where a whole page or landscape took 10 to
// 50 ms in the frame that first showed it.
constexpr int kUnseenPixelsPerFrame = 512 * 1024;
// A texture asked for ahead is kept this long for the screen that will draw it, drawn or not.
constexpr double kAheadSeconds = 30;

// A page of sprites that only cards or other screens draw, 12 MiB at full size, would otherwise
// stay to the end once they have shown. Held longer than a landscape, as one that comes back is
// decoded again in the frame that draws it.
constexpr double kKeepUnusedPageSeconds = 30;

// How long a texture stays undrawn before it is let go.
double KeptUnused(const Texture& texture, double keepLandscapes) {
  if (texture.Disposable()) return keepLandscapes;
  return texture.Reloadable() ? kKeepUnusedPageSeconds : Time::kForever;
}

int UnseenRowsPerFrame(const Texture& texture) {
  return std::max(1, kUnseenPixelsPerFrame / std::max(1, texture.Width()));
}

bool InPicture(const DrawList& picture, const Texture& texture) {
  return std::ranges::any_of(
      picture.batches, [&](const DrawList::Batch& batch) { return batch.texture == &texture; });
}

static_assert(sizeof(DrawList::Point) == sizeof(SDL_Vertex));

template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
  return made;
}

// Kept to the end of the process: once SDL has unloaded it, Mesa looks like a leak.
SDL_Renderer* Offscreen() {
  static SDL_Renderer* const renderer = [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = Checked(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
    return Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
  }();
  return renderer;
}

// The whole pixels that `area` touches, with one more all round for rounding.
SDL_Rect PixelsAround(const Rect& area, Vec2 size) {
  const Rect padded = Rect::Between(area.Min() - Vec2{1, 1}, area.Max() + Vec2{1, 1});
  const Rect inside = padded.Intersection(Rect::Between({}, size));
  const int left = static_cast<int>(std::floor(inside.x));
  const int top = static_cast<int>(std::floor(inside.y));
  return {left, top, static_cast<int>(std::ceil(inside.Max().x)) - left,
          static_cast<int>(std::ceil(inside.Max().y)) - top};
}

bool SameSize(SDL_Texture* texture, const SDL_Rect& whole) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return width == whole.w && height == whole.h;
}

SDL_Texture* CreateTexture(SDL_Renderer* renderer, const Texture& source,
                           SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
  SDL_Texture* texture = Checked(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, source.Width(), source.Height()));
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // SDL's software renderer cannot do this. Plain blending darkens edges, but shows the game.
  if (SDL_SetTextureBlendMode(texture, premultiplied) != 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

bool Holds(SDL_Renderer* renderer, SDL_Color colour) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  for (const auto& [x, y] : {std::pair{0, 0},
                             {width - 1, 0},
                             {width / 2, height / 2},
                             {0, height - 1},
                             {width - 1, height - 1}}) {
    SDL_Color pixel{};
    const SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) != 0) {
      return false;
    }
    if (pixel.r != colour.r || pixel.g != colour.g || pixel.b != colour.b) return false;
  }
  return true;
}

}  // namespace

// SDL draws into a texture through a framebuffer that it keeps for that size, and leaves the
// texture attached to it: Mesa then keeps the texture's pixels, destroyed or not, until another
// texture of that size is drawn into (a still of the whole window, 10 MiB at 1080x2400, stayed to
// the end). SDL attaches the texture again whenever it draws into it.
const SdlRenderer::GlCalls& SdlRenderer::Gl() {
  if (gl_) return *gl_;
  gl_.emplace();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(Target(), &info) != 0 || !info.name) return *gl_;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2") return *gl_;
  gl_->attachToFramebuffer = reinterpret_cast<decltype(GlCalls::attachToFramebuffer)>(
      SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  gl_->flush = reinterpret_cast<decltype(GlCalls::flush)>(SDL_GL_GetProcAddress("glFlush"));
  return *gl_;
}

// Mesa also keeps the last texture that was drawn from into another one, destroyed or not, until
// drawing into a texture goes on without it, as when a landscape ends an underlay. An empty
// triangle that draws from no texture lets it go and changes no pixel.
void SdlRenderer::BackToWindow() {
  constexpr std::array<SDL_Vertex, 3> kNowhere{};
  SDL_RenderGeometry(Target(), nullptr, kNowhere.data(), kNowhere.size(), nullptr, 0);
  if (const auto detach = Gl().attachToFramebuffer) {
    constexpr unsigned kFramebuffer = 0x8D40;
    constexpr unsigned kColour = 0x8CE0;
    constexpr unsigned kTexture2d = 0x0DE1;
    SDL_RenderFlush(Target());
    detach(kFramebuffer, kColour, kTexture2d, 0, 0);
  }
  SDL_SetRenderTarget(Target(), nullptr);
}

// Mesa keeps the pixels of a texture that was uploaded when a still of the screen was drawn into
// a texture, even a still that leaves it out, after the texture is destroyed: the session's first
// landscape, 9 MiB at 1080x2400, stayed to the end. Drawing nothing into another texture once it is
// destroyed lets them go. Even then they go only once the driver carries out what it was asked
// before, which a still window, presenting nothing, leaves until it next draws: a landscape let go
// after its fade ended stayed 2 to 13 s longer, until a button or a hint moved. A flush carries it
// out.
void SdlRenderer::LetDestroyedGo() {
  if (!destroyed_ || SDL_GetRenderTarget(Target())) return;
  destroyed_ = false;
  if (!scratch_) {
    scratch_.reset(
        SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1));
  }
  if (scratch_ && SDL_SetRenderTarget(Target(), scratch_.get()) == 0) BackToWindow();
  SDL_RenderFlush(Target());
  if (const auto flush = Gl().flush) flush();
}

SdlRenderer::SdlRenderer(SDL_Renderer* window, bool windowKeepsPixels)
    : window_(window),
      windowKeepsPixels_(window && windowKeepsPixels),
      copy_(nullptr, SDL_DestroyTexture),
      scratch_(nullptr, SDL_DestroyTexture) {}

// Buffers that are swapped, not copied, would show the frame before: the two shades tell them
// apart.
bool SdlRenderer::ShowInk(SDL_Renderer* window) {
  bool kept = true;
  for (const SDL_Color colour : {kNearlyInk, kInk}) {
    SDL_SetRenderDrawColor(window, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(window);
    SDL_RenderPresent(window);
    kept = Holds(window, colour) && kept;
  }
  return kept;
}

std::unique_ptr<SdlRenderer> SdlRenderer::InHiddenWindow(int width, int height) {
  Offscreen();
  SDL_Window* window = Checked(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN));
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) SDL_DestroyWindow(window);
  auto made = std::make_unique<SdlRenderer>(Checked(renderer), /*windowKeepsPixels=*/false);
  made->hiddenWindow_ = std::shared_ptr<void>(window, [renderer](void* window) {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(static_cast<SDL_Window*>(window));
  });
  return made;
}

Bitmap SdlRenderer::Shown() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(Target(), &width, &height);
  Bitmap bitmap(width, height);
  SDL_RenderReadPixels(Target(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       width * Bitmap::kChannels);
  return bitmap;
}

SdlRenderer::~SdlRenderer() {
  for (const auto& [source, uploaded] : uploaded_) SDL_DestroyTexture(uploaded.texture);
}

SDL_Renderer* SdlRenderer::Target() const { return window_ ? window_ : Offscreen(); }

void SdlRenderer::Present(const DrawList& picture, const Rect& changed) {
  const SDL_Rect whole = PixelsAround(Rect::Between({}, picture.size), picture.size);
  const SDL_Rect area = PixelsAround(changed, picture.size);
  const double share =
      static_cast<double>(area.w) * area.h / (static_cast<double>(whole.w) * whole.h);
  const bool inPart = share <= kMostShareDrawnInCopy;
  if (inPart && windowKeepsPixels_) {
    underlay_ = {};
    Draw(picture, /*waitForTextures=*/false, &area);
  } else if (inPart && KeepCopyOf(whole)) {
    underlay_ = {};
    DrawInCopy(picture, area);
  } else {
    copyIsCurrent_ = false;
    if (!DrawOverUnderlay(picture)) Draw(picture, /*waitForTextures=*/false);
  }
  previous_ = picture;
  // A frame drawn whole has no time to spare, as behind a card whose rays turn: spread over those,
  // the uploads put many frames over their time.
  if (inPart) UploadSomeAhead(picture);
  LetDestroyedGo();
  SDL_RenderPresent(Target());
}

void SdlRenderer::UploadAhead(Texture& texture) {
  texture.StartDecoding();
  ahead_.push_back({.texture = texture, .until = Time::Real() + kAheadSeconds});
}

// One texture at a time, in the order asked for, and only once its file is decoded: waiting for
// the decoder would stall the frame.
void SdlRenderer::UploadSomeAhead(const DrawList& onScreen) {
  std::erase_if(ahead_, [&](const Ahead& each) {
    return !each.texture || Time::Real() > each.until ||
           (Complete(*each.texture) && InPicture(onScreen, *each.texture));
  });
  for (const Ahead& each : ahead_) {
    if (Complete(*each.texture) || !each.texture->FileReady()) continue;
    // Making a page's texture, 20 MB at full size, takes a busy machine a frame's time by itself.
    // Its pixels are taken from the decoder then too, but none is uploaded: until all are, it is
    // not complete.
    if (Uploaded& held = Held(*each.texture); !held.texture) {
      held.texture = CreateTexture(Target(), *each.texture);
      Upload(*each.texture, /*wait=*/false, /*mostRows=*/0);
      return;
    }
    Upload(*each.texture, /*wait=*/false, UnseenRowsPerFrame(*each.texture));
    return;
  }
}

bool SdlRenderer::Complete(const Texture& texture) const {
  const auto uploaded = uploaded_.find(&texture);
  return uploaded != uploaded_.end() && uploaded->second.texture && !texture.HoldsPixels();
}

// Kept while each picture drawn whole begins with it, and let go at once otherwise, so that it
// costs no memory while a level rests or changes only in part.
bool SdlRenderer::DrawOverUnderlay(const DrawList& picture) {
  const SDL_Rect whole = PixelsAround(Rect::Between({}, picture.size), picture.size);
  Underlay& under = underlay_;
  const bool holds =
      under.texture && under.revision == Texture::Revision() &&
      SameSize(under.texture.get(), whole) &&
      SharedTriangles(under.picture, picture, under.triangles).triangles == under.triangles;
  if (!holds) {
    const SharedStart shared = SharedTriangles(previous_, picture, kAllTriangles);
    framesAlike_ = shared.triangles == sharedBefore_ ? framesAlike_ + 1 : 0;
    sharedBefore_ = shared.triangles;
    if (framesAlike_ < kFramesAlikeBeforeKeeping || shared.screens < kLeastScreensUnder ||
        FirstSeenTriangle(picture) >= shared.triangles ||
        !MakeUnderlay(picture, shared.triangles, whole)) {
      under = {};
      return false;
    }
  }
  DropIf([](const Uploaded& each) { return !each.source; });
  SDL_RenderCopy(Target(), under.texture.get(), nullptr, nullptr);
  UploadUnseen(picture, 0, under.triangles, /*waitForTextures=*/false);
  DrawTriangles(picture, under.triangles, kAllTriangles, /*waitForTextures=*/false);
  LetGoOfUnused(picture);
  return true;
}

int SdlRenderer::FirstSeenTriangle(const DrawList& picture) const {
  return quillet::FirstSeenTriangle(picture, [this](const Texture& texture) {
    const auto uploaded = uploaded_.find(&texture);
    return texture.Opaque() && uploaded != uploaded_.end() && uploaded->second.texture &&
           !texture.HoldsPixels();
  });
}

// As if they were drawn: a landscape under a card is decoded and uploaded meanwhile, a few rows a
// frame, ready for when the card goes, and no texture that stands in the underlay is let go as
// unused.
void SdlRenderer::UploadUnseen(const DrawList& picture, int from, int to, bool waitForTextures) {
  for (const DrawList::Batch& batch : picture.batches) {
    if (batch.firstIndex / 3 >= to) break;
    if (batch.firstIndex + batch.indexCount <= from * 3) continue;
    Upload(*batch.texture, waitForTextures,
           waitForTextures ? Texture::kAllRows : UnseenRowsPerFrame(*batch.texture));
  }
}

bool SdlRenderer::MakeUnderlay(const DrawList& picture, int triangles, const SDL_Rect& whole) {
  Underlay& under = underlay_;
  if (!under.texture || !SameSize(under.texture.get(), whole)) {
    under.texture = {SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       whole.w, whole.h),
                     SDL_DestroyTexture};
    if (!under.texture) return false;
    SDL_SetTextureBlendMode(under.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(under.texture.get(), SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(Target(), under.texture.get());
  DropIf([](const Uploaded& each) { return !each.source; });
  SDL_SetRenderDrawColor(Target(), kInk.r, kInk.g, kInk.b, kInk.a);
  SDL_RenderClear(Target());
  const int seen = FirstSeenTriangle(picture);
  UploadUnseen(picture, 0, seen, /*waitForTextures=*/false);
  DrawTriangles(picture, seen, triangles, /*waitForTextures=*/false);
  BackToWindow();
  under.picture = picture;
  under.triangles = triangles;
  // Taken after drawing, which may have brought in a texture's pixels.
  under.revision = Texture::Revision();
  return true;
}

// A renderer that cannot draw into a texture draws every picture whole.
bool SdlRenderer::KeepCopyOf(const SDL_Rect& whole) {
  if (copy_ && SameSize(copy_.get(), whole)) return true;
  copyIsCurrent_ = false;
  copy_.reset(SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole.w,
                                whole.h));
  if (!copy_) return false;
  SDL_SetTextureBlendMode(copy_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(copy_.get(), SDL_ScaleModeNearest);
  return true;
}

void SdlRenderer::DrawInCopy(const DrawList& picture, SDL_Rect area) {
  if (!std::exchange(copyIsCurrent_, true)) {
    area = PixelsAround(Rect::Between({}, picture.size), picture.size);
  }
  SDL_SetRenderTarget(Target(), copy_.get());
  Draw(picture, /*waitForTextures=*/false, &area);
  BackToWindow();
  SDL_RenderCopy(Target(), copy_.get(), nullptr, nullptr);
}

Bitmap SdlRenderer::Capture(const DrawList& picture) {
  Bitmap bitmap(static_cast<int>(picture.size.x), static_cast<int>(picture.size.y));
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> canvas(
      Checked(SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                bitmap.width, bitmap.height)),
      SDL_DestroyTexture);
  SDL_SetRenderTarget(Target(), canvas.get());
  Draw(picture, /*waitForTextures=*/true);
  SDL_RenderReadPixels(Target(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * Bitmap::kChannels);
  BackToWindow();
  return bitmap;
}

void SdlRenderer::DrawInto(Texture& still, const DrawList& picture) {
  Uploaded& uploaded = uploaded_[&still];
  uploaded.source = still;
  uploaded.lastDrawn = Time::Real();
  if (!uploaded.texture) {
    uploaded.texture = CreateTexture(Target(), still, SDL_TEXTUREACCESS_TARGET);
  }
  SDL_Texture* const target = uploaded.texture;
  SDL_SetRenderTarget(Target(), target);
  Draw(picture, /*waitForTextures=*/true);
  BackToWindow();
}

void SdlRenderer::Draw(const DrawList& picture, bool waitForTextures, const SDL_Rect* area) {
  // A new texture may have the address of one that is gone.
  DropIf([](const Uploaded& each) { return !each.source; });
  SDL_SetRenderDrawColor(Target(), kInk.r, kInk.g, kInk.b, kInk.a);
  if (area) {
    // Clearing would ignore the clip.
    SDL_RenderSetClipRect(Target(), area);
    SDL_SetRenderDrawBlendMode(Target(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(Target(), area);
  } else {
    SDL_RenderClear(Target());
  }
  const int seen = FirstSeenTriangle(picture);
  UploadUnseen(picture, 0, seen, waitForTextures);
  DrawTriangles(picture, seen, kAllTriangles, waitForTextures);
  if (area) SDL_RenderSetClipRect(Target(), nullptr);
  LetGoOfUnused(picture);
}

// A still window draws nothing for long stretches: the landscape it replaced must go all the same,
// but not the one that the screen still shows, which the next change may draw over. Once another
// stands on the screen, a replaced one goes after a second, as when a new one arrives.
double SdlRenderer::LetGoOfUnused(const DrawList& onScreen) {
  for (const Ahead& each : ahead_) {
    const auto wanted = each.texture ? uploaded_.find(each.texture.Get()) : uploaded_.end();
    if (wanted != uploaded_.end() && Time::Real() <= each.until) {
      wanted->second.lastDrawn = Time::Real();
    }
  }
  bool landscapeShown = false;
  for (const DrawList::Batch& batch : onScreen.batches) {
    if (const auto shown = uploaded_.find(batch.texture); shown != uploaded_.end()) {
      shown->second.lastDrawn = Time::Real();
      landscapeShown = landscapeShown || batch.texture->Disposable();
    }
  }
  const double keepLandscapes = landscapeShown ? kKeepReplacedSeconds : kKeepUnusedSeconds;
  std::erase_if(uploaded_, [&](const auto& entry) {
    const Uploaded& each = entry.second;
    const bool unwanted =
        !each.source || Time::Real() - each.lastDrawn > KeptUnused(*each.source, keepLandscapes);
    if (unwanted) Drop(entry.second);
    return unwanted;
  });
  LetDestroyedGo();
  double soonest = Time::kForever;
  for (const auto& [source, uploaded] : uploaded_) {
    if (uploaded.source) {
      soonest = std::min(soonest, uploaded.lastDrawn +
                                      KeptUnused(*uploaded.source, keepLandscapes) - Time::Real());
    }
  }
  return std::max(soonest, 0.0);
}

void SdlRenderer::DrawTriangles(const DrawList& picture, int from, int to, bool waitForTextures) {
  for (const DrawList::Batch& batch : picture.batches) {
    const int first = std::max(from * 3, batch.firstIndex);
    const int end = std::min(to * 3, batch.firstIndex + batch.indexCount);
    if (first >= end) continue;
    SDL_Texture* texture = Upload(*batch.texture, waitForTextures);
    if (!texture) continue;
    const auto* points = reinterpret_cast<const SDL_Vertex*>(&picture.points[batch.firstPoint]);
    SDL_RenderGeometry(Target(), texture, points, batch.pointCount, &picture.indices[first],
                       end - first);
  }
}

SdlRenderer::Uploaded& SdlRenderer::Held(Texture& source) {
  Uploaded& uploaded = uploaded_[&source];
  uploaded.source = source;
  uploaded.lastDrawn = Time::Real();
  // From the moment its decoding starts, so that the replaced landscape is gone before the new one
  // is decoded and uploaded beside it.
  if (!uploaded.texture && source.Disposable()) {
    DropIf([](const Uploaded& each) {
      return each.source && each.source->Disposable() &&
             Time::Real() - each.lastDrawn > kKeepReplacedSeconds;
    });
  }
  return uploaded;
}

SDL_Texture* SdlRenderer::Upload(Texture& source, bool wait, int mostRows) {
  Uploaded& uploaded = Held(source);
  source.TakePatches(
      wait,
      [&](const Texture::Patch& patch) {
        if (!uploaded.texture) uploaded.texture = CreateTexture(Target(), source);
        const SDL_Rect area{patch.x, patch.y, patch.bitmap.width, patch.bitmap.height};
        SDL_UpdateTexture(uploaded.texture, &area, patch.bitmap.pixels.data(),
                          patch.bitmap.width * Bitmap::kChannels);
      },
      mostRows);
  return uploaded.texture;
}

void SdlRenderer::DropIf(bool (*unwanted)(const Uploaded&)) {
  std::erase_if(uploaded_, [&](const auto& entry) {
    if (!unwanted(entry.second)) return false;
    Drop(entry.second);
    return true;
  });
}

void SdlRenderer::Drop(const Uploaded& uploaded) {
  if (uploaded.texture) {
    SDL_DestroyTexture(uploaded.texture);
    destroyed_ = true;
  }
  if (uploaded.source) uploaded.source->Forget();
}

}  // namespace quillet
