#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "Picture.h"

namespace atlas {

// An SVG file, ready to be drawn at any size. Its own lengths are canvas units.
class Svg {
 public:
  // Throws if the file cannot be read, or has no width and height.
  explicit Svg(const std::filesystem::path& file);

  double Width() const { return width_; }
  double Height() const { return height_; }

  // The nine-slice borders (left, top, right, bottom) given by `data-slice`; zeros without it.
  const std::array<double, 4>& Slice() const { return slice_; }

  // Draws it to fill a whole number of pixels, as near to `scale` pixels a unit as can be.
  Picture Draw(double scale) const;

 private:
  void ReadSlice();
  [[noreturn]] void Fail(const char* reason) const;

  std::filesystem::path file_;
  std::unique_ptr<void, void (*)(void*)> handle_;
  double width_ = 0;
  double height_ = 0;
  std::array<double, 4> slice_{};
};

}  // namespace atlas
