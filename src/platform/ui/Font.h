#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Record.h"

namespace quillet {

// One face of a typeface. Lengths are in ems, which is to say fractions of the font size.
class Font {
 public:
  static constexpr float kLineHeight = 1.28f;
  static constexpr float kCapitalHeight = 0.73f;

  struct Shaped {
    uint32_t glyph = 0;  // 0 draws nothing
    float advance = 0;
  };
  struct GlyphPicture {
    Rect rect;  // from the pen's place on the baseline
    Rect uv;
  };

  Font(std::string name, const std::string& file);
  ~Font();

  const std::string& Name() const { return name_; }
  bool Has(char32_t codePoint) const;
  // Fills one entry for each code point, kerned.
  void Shape(std::u32string_view text, std::span<Shaped> shaped) const;
  // The glyph in the atlas, drawn for that many pixels to the em and grown by `outline` pixels.
  GlyphPicture Picture(uint32_t glyph, float pixels, float outline) const;

 private:
  struct Face;

  std::string name_;
  std::unique_ptr<Face> face_;
};

namespace Fonts {

// By its file's name in "fonts/", such as "Mplus2-Medium". Null when there is none.
const Font* Find(std::string_view name);
const Font* Default();
const Font* Heavy();  // what <b> switches to

// The device's own typefaces, searched for a letter that the game's lack: each folder is searched
// whole, in name order.
void SetFallbackFolders(std::vector<std::string> folders);
// `font`, unless it lacks the letter and a typeface of the fallback folders has it. Each such
// letter is written in the log once.
const Font* For(const Font* font, char32_t codePoint);

}  // namespace Fonts

// A font in a settings record is its name.
template <>
struct JsonForm<const Font*> {
  static Json Write(const Font* font) { return font ? font->Name() : ""; }
  static void Read(const Json& json, const Font*& font) { font = Fonts::Find(json.AsString()); }
};

}  // namespace quillet
