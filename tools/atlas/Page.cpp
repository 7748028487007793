/*
 * Packs sprites by keeping, for each pixel column, the depth to which it is taken, and choosing
 * the leftmost of the highest places.
 */
#include "Page.h"

#include <algorithm>

namespace atlas {
namespace {

constexpr int kMargin = 2;

}  // namespace

Page::Page(int width, int max_height)
    : picture_(width, max_height), filled_(static_cast<std::size_t>(width)) {}

std::optional<Point> Page::Add(const Picture& sprite) {
  const int width = sprite.Width() + 2 * kMargin;
  const int height = sprite.Height() + 2 * kMargin;

  // The page's full height stands for no place found, so a sprite wider than the page also fails
  // the check below.
  Point best{0, picture_.Height()};
  for (int x = 0; x + width <= picture_.Width(); ++x) {
    const auto column = filled_.begin() + x;
    if (x > 0 && column[-1] == column[0]) continue;  // No better than the place to its left.
    const int y = *std::max_element(column, column + width);
    if (y < best.y) best = {x, y};
  }
  if (best.y + height > picture_.Height()) return std::nullopt;

  // All columns under the sprite drop to its lower edge: over depths 10 and 30, a height of 24
  // makes both 54.
  std::fill_n(filled_.begin() + best.x, width, best.y + height);
  const Point corner{best.x + kMargin, best.y + kMargin};
  picture_.Paste(sprite, corner.x, corner.y, kMargin);
  return corner;
}

Picture Page::Trimmed() const {
  Picture trimmed(picture_.Width(), std::ranges::max(filled_));
  std::copy_n(&picture_.At(0, 0), trimmed.Width() * trimmed.Height(), &trimmed.At(0, 0));
  return trimmed;
}

}  // namespace atlas
