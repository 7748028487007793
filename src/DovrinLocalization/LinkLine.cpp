/*
 * Finds the visible stretch of a character range on each line of a laid-out text, and draws each
 * stretch as a thin sprite along the bottom of its box.
 */
#include "DovrinLocalization/LinkLine.h"

#include "platform/ui/Image.h"

namespace quillet {
namespace {

constexpr float kThickness = 0.1f;  // of the line's height

// Leaves out markup, spaces and control characters.
bool Shows(const TextLayout::Character& character) {
  return !character.style.markup && character.style.codePoint > ' ';
}

}  // namespace

std::vector<LinkLine> LinkLine::Of(const TextLayout& layout, size_t first, size_t end) {
  std::vector<LinkLine> stretches;
  for (const TextLayout::Line& line : layout.lines) {
    // Clips the range to this line: 5 to 20 on a line holding 0 to 12 gives 5 to 12. Blank ends
    // are then trimmed, and a line with nothing left adds no stretch.
    size_t from = std::max(first, line.first);
    size_t to = std::min(end, line.end);
    while (from < to && !Shows(layout.characters[from])) ++from;
    while (from < to && !Shows(layout.characters[to - 1])) --to;
    if (from >= to) continue;

    const auto& left = layout.characters[from];
    const auto& right = layout.characters[to - 1];
    stretches.push_back(
        {Rect::Between(left.position - Vec2{0, line.height}, right.position + Vec2{right.width, 0}),
         layout.fontSize > 0 ? left.size / layout.fontSize : 1});
  }
  return stretches;
}

void LinkLine::Draw(Node& piece, float lineWidth, const Sprite* sprite, Color color) const {
  piece.SetName("Underline" + std::to_string(piece.SiblingIndex()));
  piece.SetSize({box.width, box.height * kThickness * lineWidth});
  piece.SetLocalPosition(box.At(kBottom));
  Image& image = piece.GetOrAdd<Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
}

}  // namespace quillet
