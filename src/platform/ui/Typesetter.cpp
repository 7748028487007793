#include "platform/ui/Typesetter.h"

#include <limits>

namespace quillet {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.01f;
// The air above the first line's capitals and below the last one's tails need not fit.
constexpr float kSpareLeading = 0.25f;
constexpr int kBalancingSteps = 12;

using Character = TextLayout::Character;

bool IsBlank(const Character& character) {
  return character.style.codePoint == ' ' || character.style.codePoint == '\n';
}

void ShapeRun(std::span<Character> run) {
  const Font* font = run.front().font;
  if (!font) return;
  std::u32string text;
  for (const Character& character : run) text += character.style.codePoint;
  std::vector<Font::Shaped> shaped(run.size());
  font->Shape(text, shaped);
  for (size_t i = 0; i < run.size(); ++i) run[i].shaped = shaped[i];
}

struct LineEnd {
  size_t end = 0;
  bool brokeAWord = false;
};

// Where the line that starts at `first` ends: after a line break, or after the last blank or hyphen
// that fits.
LineEnd FindLineEnd(const TextLayout& layout, size_t first, float room) {
  size_t lastBreak = first;
  float pen = 0;
  for (size_t i = first; i < layout.characters.size(); ++i) {
    const Character& character = layout.characters[i];
    if (character.style.codePoint == '\n') return {i + 1};
    const bool overflows = pen > 0 && pen + character.width > room + kTolerance;
    if (overflows && !IsBlank(character) && character.width > 0) {
      return lastBreak == first ? LineEnd{i, true} : LineEnd{lastBreak};
    }
    pen += character.width;
    if (IsBlank(character) || character.style.codePoint == '-') lastBreak = i + 1;
  }
  return {layout.characters.size()};
}

bool BreaksAfter(const Character& character) {
  return IsBlank(character) || character.style.codePoint == '-';
}

// How the paragraph that starts at `first` breaks into lines: where each ends, its own line break
// included.
struct Paragraph {
  std::vector<size_t> ends;
  bool brokeAWord = false;
};

Paragraph BreakParagraph(const TextLayout& layout, size_t first, float room) {
  Paragraph paragraph;
  const auto& characters = layout.characters;
  for (size_t start = first; start < characters.size();) {
    const LineEnd line = FindLineEnd(layout, start, room);
    paragraph.ends.push_back(line.end);
    paragraph.brokeAWord |= line.brokeAWord;
    if (characters[line.end - 1].style.codePoint == '\n') break;
    start = line.end;
  }
  return paragraph;
}

// The narrowest room in which the paragraph keeps the count of lines that `room` gives it, so that
// its lines come out even. Fewer lines never need more room, so halving the interval finds it.
float BalancedRoom(const TextLayout& layout, size_t first, float room) {
  const Paragraph widest = BreakParagraph(layout, first, room);
  const size_t lines = widest.ends.size();
  if (lines < 2 || widest.brokeAWord) return room;
  const auto keeps = [&](float narrower) {
    const Paragraph paragraph = BreakParagraph(layout, first, narrower);
    return paragraph.ends.size() == lines && !paragraph.brokeAWord;
  };
  float fits = room;
  float tooNarrow = room / static_cast<float>(lines) * 0.9f;
  for (int step = 0; step < kBalancingSteps; ++step) {
    const float middle = (tooNarrow + fits) / 2;
    (keeps(middle) ? fits : tooNarrow) = middle;
  }
  return fits;
}

TextLayout::Line MeasureLine(const TextLayout& layout, size_t first, size_t end, float tracking) {
  TextLayout::Line line{first, end};
  float pen = 0;
  for (size_t i = first; i < end; ++i) {
    const Character& character = layout.characters[i];
    if (character.style.markup) continue;
    pen += character.width;
    if (!IsBlank(character)) line.width = pen - tracking * character.size;
    line.height = std::max(line.height, character.size * Font::kLineHeight);
  }
  return line;
}

// Even lines can still end on a word alone, when the lines above are full to the last. The line
// above then hands down its own last word, if the two fit in the room.
void HandDownAWord(const TextLayout& layout, size_t first, float room, float tracking,
                   Paragraph& paragraph) {
  auto& ends = paragraph.ends;
  if (ends.size() < 2 || paragraph.brokeAWord) return;
  const auto& characters = layout.characters;
  const size_t last = ends[ends.size() - 2];
  for (size_t i = last + 1; i < ends.back(); ++i) {
    if (BreaksAfter(characters[i - 1]) && !IsBlank(characters[i])) return;  // more than one word
  }
  const size_t above = ends.size() > 2 ? ends[ends.size() - 3] : first;
  size_t handed = last - 1;  // before the blank or hyphen that ends the line above
  while (handed > above && !BreaksAfter(characters[handed - 1])) --handed;
  if (handed == above) return;
  if (MeasureLine(layout, handed, ends.back(), tracking).width > room + kTolerance) return;
  ends[ends.size() - 2] = handed;
}

void BreakLines(float width, float fontSize, const TextStyle& style, TextLayout& layout) {
  for (Character& character : layout.characters) {
    character.size =
        character.style.size > 0 ? character.style.size * fontSize / style.size : fontSize;
    const float advance = character.shaped.advance;
    character.width = advance > 0 ? (advance + style.letterSpacing) * character.size : 0;
  }
  layout.fontSize = fontSize;
  layout.brokeAWord = false;
  layout.lines.clear();
  layout.extent = {};
  const float room = style.wraps ? width : std::numeric_limits<float>::max();
  for (size_t first = 0; first < layout.characters.size(); first = layout.lines.back().end) {
    const float balanced = style.wraps ? BalancedRoom(layout, first, room) : room;
    Paragraph paragraph = BreakParagraph(layout, first, balanced);
    if (style.wraps) HandDownAWord(layout, first, room, style.letterSpacing, paragraph);
    layout.brokeAWord |= paragraph.brokeAWord;
    for (size_t start = first; const size_t end : paragraph.ends) {
      auto line = MeasureLine(layout, start, end, style.letterSpacing);
      line.height *= style.lineSpacing;
      layout.extent = {std::max(layout.extent.x, line.width), layout.extent.y + line.height};
      layout.lines.push_back(line);
      start = end;
    }
  }
}

bool Fits(const TextLayout& layout, Vec2 box) {
  return !layout.brokeAWord && layout.extent.x <= box.x + kTolerance &&
         layout.extent.y - kSpareLeading * layout.fontSize <= box.y;
}

}  // namespace

void ShapeText(std::string_view text, const TextStyle& style, TextLayout& layout) {
  const Font* regular = style.font ? style.font : Fonts::Default();
  layout.characters.clear();
  for (const StyledCharacter& styled : style.rich ? ParseRichText(text) : ParsePlainText(text)) {
    const bool shows = !styled.markup && styled.codePoint >= ' ';
    const Font* font = !shows ? nullptr : styled.bold ? Fonts::Heavy() : regular;
    layout.characters.push_back({styled, Fonts::For(font, styled.codePoint)});
  }
  for (std::span rest(layout.characters); !rest.empty();) {
    const auto other = [&](const Character& each) { return each.font != rest.front().font; };
    const auto length = static_cast<size_t>(std::ranges::find_if(rest, other) - rest.begin());
    ShapeRun(rest.first(length));
    rest = rest.subspan(length);
  }
}

Vec2 MeasureText(float width, const TextStyle& style, TextLayout& layout) {
  BreakLines(width, style.size, style, layout);
  return layout.extent;
}

void ArrangeText(const Rect& box, const TextStyle& style, TextLayout& layout) {
  BreakLines(box.width, style.size, style, layout);
  while (style.leastSize > 0 && layout.fontSize > style.leastSize && !Fits(layout, box.Size())) {
    const float smaller = std::floor(layout.fontSize * kShrinkStep);
    BreakLines(box.width, std::max(smaller, style.leastSize), style, layout);
  }

  float top = box.y + Lerp(layout.extent.y, box.height, style.alignment.y);
  for (const TextLayout::Line& line : layout.lines) {
    // Capitals sit in the middle of their line, so a letter looks centred on a tile or a button.
    const float size = line.height / (Font::kLineHeight * style.lineSpacing);
    const float baseline = top - (line.height + size * Font::kCapitalHeight) / 2;
    float pen = box.x + (box.width - line.width) * style.alignment.x;
    for (size_t i = line.first; i < line.end; ++i) {
      Character& character = layout.characters[i];
      character.position = {pen, top};
      character.baseline = baseline;
      pen += character.width;
    }
    top -= line.height;
  }
}

}  // namespace quillet
