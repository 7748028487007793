#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

// A colour with straight (not premultiplied) alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A bitmap in memory, transparent to begin with.
class Picture {
 public:
  Picture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }

  // Copies `source` to (left, top) and repeats its edge pixels `margin` times all around, so that
  // filtering at a sprite's edge never reads its neighbour.
  void Paste(const Picture& source, int left, int top, int margin);

  // Gives transparent pixels the colour of a visible neighbour. Left black, they would be filtered
  // into a dark fringe.
  void Bleed();

  // Adds a faint, repeatable noise that hides the steps of wide gradients.
  void AddGrain();

  // Writes a JPEG if the name ends in ".jpg", else a PNG.
  void Save(const std::filesystem::path& file) const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  Pixel MostOpaqueAround(int x, int y) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace atlas
