#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/Typesetter.h"

namespace quillet {

struct Sprite;

// The stretch of one line of a text that gets an underline, in the text's local space.
struct LinkLine {
  Rect box;              // as wide as the words, as high as the line
  float sizeFactor = 1;  // its first character's size over the text's own

  // One for each line on which that range of characters shows something.
  static std::vector<LinkLine> Of(const TextLayout& layout, size_t first = 0,
                                  size_t end = std::numeric_limits<size_t>::max());
  // Makes `piece`, a child of the text, the line along the bottom of the box.
  void Draw(Node& piece, float lineWidth, const Sprite* sprite, Color color) const;
};

}  // namespace quillet
