/*
 * Loads an SVG through librsvg and draws it with Cairo straight into a Picture's memory. The
 * constructor settles the size first, because the check of the slice borders needs it. Drawing
 * leaves premultiplied words, which are turned into straight RGBA before the picture is returned.
 */
#include "Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace atlas {
namespace {

// The floor of 1 keeps a very small drawing from getting an empty bitmap: 0.3 rounds to 0 and
// becomes 1.
int WholePixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

// Cairo keeps premultiplied ARGB words. Nothing else reads this picture yet, so it is converted
// where it lies.
void Unpremultiply(Picture& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const auto argb = std::bit_cast<std::uint32_t>(picture.At(x, y));
      const std::uint32_t alpha = argb >> 24;
      if (alpha == 0) continue;
      const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: a stored 64 at alpha 128 gives (16320
        // + 64) / 128 = 128.
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
      };
      picture.At(x, y) = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
  }
}

}  // namespace

Svg::Svg(const std::filesystem::path& file) : file_(file), handle_(nullptr, g_object_unref) {
  g_autoptr(GError) error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) Fail(error->message);
  // Ownership passes before the next check, so that the handle is released if that check or
  // ReadSlice throws.
  handle_.reset(handle);
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width_, &height_)) {
    Fail("the root needs a width and a height");
  }
  ReadSlice();
}

// librsvg drops the attributes that it does not know, so this one is read from the text.
void Svg::ReadSlice() {
  const std::string attribute = "data-slice=\"";
  std::ifstream stream(file_);
  const std::string text(std::istreambuf_iterator<char>(stream), {});
  const std::size_t start = text.find(attribute);
  if (start == std::string::npos) return;

  std::istringstream values(text.substr(start + attribute.size()));
  auto& [left, top, right, bottom] = slice_;
  if (!(values >> left >> top >> right >> bottom)) Fail("data-slice needs four numbers");
  // Borders that just meet are refused too: left 50 and right 50 fail on a width of 100.
  if (left + right >= width_ || top + bottom >= height_) Fail("data-slice leaves no middle");
}

Picture Svg::Draw(double scale) const {
  Picture picture(WholePixels(width_ * scale), WholePixels(height_ * scale));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(&picture.At(0, 0)), CAIRO_FORMAT_ARGB32, picture.Width(),
      picture.Height(), picture.Width() * 4);
  cairo_t* cairo = cairo_create(surface);
  // Each axis is scaled by its rounded size, so the drawing reaches both edges: 10.4 units drawn
  // on 10 pixels use 10 / 10.4.
  cairo_scale(cairo, picture.Width() / width_, picture.Height() / height_);

  const RsvgRectangle viewport{0, 0, width_, height_};
  g_autoptr(GError) error = nullptr;
  rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_.get()), cairo, &viewport, &error);
  // Cairo must be done with the memory before the pixels are converted, and both objects must be
  // released before Fail can throw.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (error) Fail(error->message);

  Unpremultiply(picture);
  return picture;
}

void Svg::Fail(const char* reason) const {
  throw std::runtime_error(file_.string() + ": " + reason);
}

}  // namespace atlas
