/*
 * Holds the pixel work between drawing and saving: pasting with a margin, colouring transparent
 * edges, adding noise and encoding to a file. The pixels lie row by row without padding, which
 * Save relies on when it hands them over.
 */
#include "Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace atlas {

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

void Picture::Paste(const Picture& source, int left, int top, int margin) {
  for (int y = -margin; y < source.height_ + margin; ++y) {
    for (int x = -margin; x < source.width_ + margin; ++x) {
      At(left + x, top + y) =
          source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
    }
  }
}

Pixel Picture::MostOpaqueAround(int x, int y) const {
  // Starting from the pixel itself and replacing it only by a greater alpha means that a pixel
  // with nothing visible around it comes back unchanged.
  Pixel best = At(x, y);
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
      if (At(column, row).a > best.a) best = At(column, row);
    }
  }
  return best;
}

void Picture::Bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a != 0) continue;
      const Pixel neighbour = MostOpaqueAround(x, y);
      // Alpha stays 0, so a pixel filled here is never taken as a source by a later one, and the
      // colour spreads by one pixel only. This is what lets the loop work in place.
      At(x, y) = {neighbour.r, neighbour.g, neighbour.b, 0};
    }
  }
}

void Picture::AddGrain() {
  // The default seed makes the same picture come out the same on every run.
  std::minstd_rand random;
  for (Pixel& pixel : pixels_) {
    const int step = static_cast<int>(random() % 3) - 1;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(std::clamp(*channel + step, 0, 255));
    }
  }
}

void Picture::Save(const std::filesystem::path& file) const {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The view borrows the pixels and has no function to free them, so they must outlive it. Its row
  // length assumes four bytes to a Pixel.
  GdkPixbuf* view =
      gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB,
                               TRUE, 8, width_, height_, width_ * 4, nullptr, nullptr);
  const gboolean saved =
      file.extension() == ".jpg"
          ? gdk_pixbuf_save(view, file.c_str(), "jpeg", nullptr, "quality", "85", nullptr)
          : gdk_pixbuf_save(view, file.c_str(), "png", nullptr, "compression", "2", nullptr);
  g_object_unref(view);
  if (!saved) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace atlas
