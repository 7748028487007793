#pragma once

#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"

namespace quillet {

// How a text looks. Lengths are in the units of its node.
struct TextStyle {
  const Font* font = nullptr;  // null is the default font
  float size = 48;
  // Above 0, the text shrinks to fit its box, but no further than this.
  float leastSize = 0;
  Vec2 alignment{0.5f, 0.5f};  // such as kCentre or kTopLeft
  bool wraps = true;           // each paragraph into even lines, as few as fit
  bool rich = true;
  float lineSpacing = 1;
  float letterSpacing = 0;  // in ems
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset;
  Color shadowColor = kClear;

  bool operator==(const TextStyle&) const = default;
};

// Where everything of a text has come to lie, in the local space of its node.
struct TextLayout {
  struct Character {
    StyledCharacter style;
    const Font* font = nullptr;
    Font::Shaped shaped;
    Vec2 position;  // its left edge, at the top of its line
    float width = 0;
    float size = 0;
    float baseline = 0;
  };
  struct Line {
    size_t first = 0;  // its first character
    size_t end = 0;
    float width = 0;
    float height = 0;
  };

  std::vector<Character> characters;  // one for each code point, those of tags too
  std::vector<Line> lines;
  Vec2 extent;
  float fontSize = 0;  // after fitting
  bool brokeAWord = false;
};

// The two steps of laying a text out. The first is the dear one, and does not depend on the box.
void ShapeText(std::string_view text, const TextStyle& style, TextLayout& layout);
void ArrangeText(const Rect& box, const TextStyle& style, TextLayout& layout);
// Only breaks the lines, at the style's full size, and answers the room they take.
Vec2 MeasureText(float width, const TextStyle& style, TextLayout& layout);

}  // namespace quillet
