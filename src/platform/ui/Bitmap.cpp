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
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Surface SurfaceOver(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(
              const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
              bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
  StartCodecs();
  const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!file)
    throw std::runtime_error("The picture '" + path + "' is unreadable: " + SDL_GetError());
  Bitmap bitmap(file->w, file->h);
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(file.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
  return bitmap;
}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
  const auto clip = [](int64_t edge, int size) {
    return static_cast<int>(std::clamp<int64_t>(edge, 0, size));
  };
  const int left = clip(x, width);
  const int top = clip(y, height);
  const int right = clip(int64_t{x} + cropWidth, width);
  const int bottom = clip(int64_t{y} + cropHeight, height);
  if (right <= left || bottom <= top) return {};

  Bitmap part(right - left, bottom - top);
  for (int row = 0; row < part.height; ++row) {
    std::copy_n(At(left, top + row), part.width * kChannels, part.At(0, row));
  }
  return part;
}

void Bitmap::Premultiply() {
  for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end;
       pixel += kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

std::string Bitmap::EncodePng(Alpha alpha) const {
  StartCodecs();
  // Even noise grows by less than this when it is packed.
  std::string png(pixels.size() + pixels.size() / 8 + height + 4096, '\0');
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  Surface surface = SurfaceOver(*this);
  if (surface && alpha == Alpha::kDropped) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  }
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
  png.resize(static_cast<size_t>(SDL_RWtell(memory)));
  SDL_RWclose(memory);
  if (!saved) throw std::runtime_error(std::string("No PNG could be made: ") + SDL_GetError());
  return png;
}

}  // namespace quillet
