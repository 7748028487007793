/*
 * Decodes pictures with SDL_image, hands out their pixels as tightly packed RGBA, and packs such
 * pixels as a PNG. A File keeps the decoded surface, and Block blits a part of it into the memory
 * of a new Bitmap, which converts the format on the way; Load is one block of all rows. Blocks are
 * copies, so premultiplying a File has no effect on those read out before.
 */
#include "platform/ui/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace quillet {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The codecs would otherwise start themselves on first use, which is not safe between threads.
void StartCodecs() {
  static std::once_flag once;
  // A thread that comes while another is still in IMG_Init waits here until that has returned.
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void PremultiplyPixels(uint8_t* pixel, const uint8_t* end) {
  for (; pixel < end; pixel += Bitmap::kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division would give 1.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

// The surface borrows the bitmap's pixels and does not own them: the bitmap must outlive it, and
// freeing it leaves them alone. A blit into it writes straight into the bitmap.
Surface SurfaceOver(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(
              const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
              bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

Bitmap::File::File(const std::string& path) {
  StartCodecs();
  surface_.reset(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!surface_)
    throw std::runtime_error("The picture '" + path + "' is unreadable: " + SDL_GetError());
  // Without blending, a blit copies colour and alpha as they are, instead of mixing them with the
  // empty block beneath.
  SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
}

// Without an alpha channel there is nothing to do: a pixel of the colour key is read out as clear
// black.
void Bitmap::File::Premultiply() {
  const uint32_t format = surface_->format->format;
  if (!SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format)) return;
  if (format != SDL_PIXELFORMAT_RGBA32) {
    surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   SDL_FreeSurface);
    if (!surface_)
      throw std::runtime_error(std::string("No picture could be made: ") + SDL_GetError());
    // The conversion made a new surface, which needs the blend mode set again.
    SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
  }
  auto* pixels = static_cast<uint8_t*>(surface_->pixels);
  // The pixels are changed in place, so a second call would multiply them by their alpha once
  // more.
  PremultiplyPixels(pixels, pixels + static_cast<size_t>(surface_->pitch) * surface_->h);
}

bool Bitmap::File::Opaque() const {
  const uint32_t format = surface_->format->format;
  return !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) &&
         !SDL_HasColorKey(surface_.get());
}

int Bitmap::File::Width() const { return surface_->w; }
int Bitmap::File::Height() const { return surface_->h; }

Bitmap Bitmap::File::Block(int left, int top, int width, int height) const {
  // Cuts a stretch to the picture and gives its start and length: start -10 and length 30 in a
  // size of 100 become 0 and 20. The sum is made in 64 bits, so a huge length cannot overflow, and
  // a negative length counts as 0.
  const auto span = [](int start, int length, int size) {
    const int first = std::clamp(start, 0, size);
    const auto last =
        static_cast<int>(std::clamp<int64_t>(int64_t{start} + std::max(length, 0), first, size));
    return std::pair{first, last - first};
  };
  const auto [x, w] = span(left, width, Width());
  const auto [y, h] = span(top, height, Height());
  Bitmap block(w, h);
  if (block.pixels.empty()) return block;
  SDL_Rect area{x, y, w, h};
  SDL_BlitSurface(surface_.get(), &area, SurfaceOver(block).get(), nullptr);
  return block;
}

Bitmap Bitmap::Load(const std::string& path) {
  const File file(path);
  return file.Rows(0, file.Height());
}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
  const auto clip = [](int64_t edge, int size) {
    return static_cast<int>(std::clamp<int64_t>(edge, 0, size));
  };
  const int left = clip(x, width);
  const int top = clip(y, height);
  // The right and bottom edges come from the uncut x and y, so a crop from -5 with width 20 keeps
  // columns 0 to 14, not 20 columns.
  const int right = clip(int64_t{x} + cropWidth, width);
  const int bottom = clip(int64_t{y} + cropHeight, height);
  if (right <= left || bottom <= top) return {};

  Bitmap part(right - left, bottom - top);
  // Rows are copied one by one because a row of the part is shorter than the stride of the source
  // when the width is cropped.
  for (int row = 0; row < part.height; ++row) {
    std::copy_n(At(left, top + row), part.width * kChannels, part.At(0, row));
  }
  return part;
}

void Bitmap::Premultiply() { PremultiplyPixels(pixels.data(), pixels.data() + pixels.size()); }

std::string Bitmap::EncodePng(Alpha alpha) const {
  StartCodecs();
  // Even noise grows by less than this when it is packed.
  std::string png(pixels.size() + pixels.size() / 8 + height + 4096, '\0');
  // The stream writes into the string itself and cannot grow, so the room is set aside beforehand:
  // 49,196 bytes for 100 by 100 pixels. SDL_RWtell later says how much of it was used.
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  Surface surface = SurfaceOver(*this);
  if (surface && alpha == Alpha::kDropped) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  }
  // The 0 keeps the stream open after saving, since its position is still to be read.
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
  png.resize(static_cast<size_t>(SDL_RWtell(memory)));
  SDL_RWclose(memory);
  // Thrown only now, when the stream has been closed.
  if (!saved) throw std::runtime_error(std::string("No PNG could be made: ") + SDL_GetError());
  return png;
}

}  // namespace quillet
