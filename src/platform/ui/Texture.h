#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

// RGBA pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;  // clipped to the bitmap
  std::string EncodePng() const;
};

// A picture that meshes draw from. Its pixels are loaded only once a Renderer asks for them.
class Texture {};

}  // namespace quillet
