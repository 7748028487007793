#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace quillet {

// RGBA pixels, top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  // A PNG or a JPEG, decoded in the file's own format (3 bytes a pixel for a JPEG) and read out a
  // band of rows at a time, so that a large picture never stands whole beside its copy at 4 bytes
  // a pixel. Throws when the file cannot be read. Safe on any thread.
  class File {
   public:
    explicit File(const std::string& path);

    // Safe on any thread, like loading: the pixels read out from now on are premultiplied.
    void Premultiply();
    int Width() const;
    int Height() const;
    // Whether every pixel is read out at full alpha.
    bool Opaque() const;
    // Clipped to the picture.
    Bitmap Rows(int top, int count) const { return Block(0, top, Width(), count); }
    Bitmap Block(int left, int top, int width, int height) const;

   private:
    std::shared_ptr<SDL_Surface> surface_;
  };

  Bitmap() = default;
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}
  // A PNG or a JPEG. Throws when the file cannot be read. Safe on any thread.
  static Bitmap Load(const std::string& path);

  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
  const uint8_t* At(int x, int y) const { return const_cast<Bitmap*>(this)->At(x, y); }
  Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;  // clipped to the bitmap
  void Premultiply();
  // `kDropped` writes 24-bit RGB, for pictures that leave the game.
  enum class Alpha { kKept, kDropped };
  std::string EncodePng(Alpha alpha = Alpha::kKept) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace quillet
