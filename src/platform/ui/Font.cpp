/*
 * Turns text into glyphs with HarfBuzz and glyphs into atlas pictures with FreeType, both reading
 * the same font file. Shape gives glyph numbers and advances in ems; Picture draws a glyph at a
 * pixel size on first use and remembers it until the sprite generation changes. Fonts::Find opens
 * game fonts by name, and Fonts::For picks another typeface for a letter that a font lacks. Shape
 * and Picture are const but write to the shared Face, so one font must not be used from two
 * threads at once.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Sprite.h"

namespace quillet {
namespace {

constexpr float kSubpixels = 64;  // FreeType counts in 64ths of a pixel
constexpr int kMargin = 1;        // of clear pixels around a glyph, for the filter to read

Bitmap WhiteWithCoverage(const FT_Bitmap& coverage) {
  const auto width = static_cast<int>(coverage.width);
  const auto height = static_cast<int>(coverage.rows);
  Bitmap bitmap(width + 2 * kMargin, height + 2 * kMargin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Every channel gets the coverage, which is white in premultiplied form: a half covered
      // pixel is 128 in all of them. Rows are found by the pitch, as it may be more than the
      // width.
      std::fill_n(bitmap.At(x + kMargin, y + kMargin), Bitmap::kChannels,
                  coverage.buffer[y * coverage.pitch + x]);
    }
  }
  return bitmap;
}

}  // namespace

// Owns the HarfBuzz and FreeType handles of one file, hence no copying. Shaping is ready from the
// start, while FreeType waits until a glyph is drawn.
struct Font::Face {
  explicit Face(const std::string& file) : file(file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go at once.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  Face(const Face&) = delete;
  ~Face() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    // This frees the outlines too, since FreeType's library owns the faces opened from it.
    if (library) FT_Done_FreeType(library);
  }

  GlyphPicture Draw(uint32_t index, long size, long outline);
  void Grow(FT_Glyph& glyph, long outline) const;

  std::string file;
  float unitsPerEm = 1;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  FT_Library library = nullptr;  // started by the first drawing
  FT_Face outlines = nullptr;
  // The key is the glyph, the size and the outline, both lengths in 64ths of a pixel.
  std::map<std::tuple<uint32_t, long, long>, GlyphPicture> pictures;
  uint64_t picturesGeneration = 0;
};

Font::GlyphPicture Font::Face::Draw(uint32_t index, long size, long outline) {
  // A file that FreeType can't open is tried once: the library is set by then, the outlines stay
  // null, and every drawing returns an empty picture.
  if (!library && FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), 0, &outlines);
  FT_Glyph glyph = nullptr;
  // At 72 dots per inch a point is a pixel, so the size is in 64ths of a pixel: 2048 is 32 pixels.
  // These calls return nonzero on failure.
  if (!outlines || FT_Set_Char_Size(outlines, 0, size, 72, 72) ||
      FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING) || FT_Get_Glyph(outlines->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) Grow(glyph, outline);

  GlyphPicture picture;
  // On success the outline glyph is freed and replaced by its bitmap; on failure it stays. Either
  // way one FT_Done_Glyph below releases what is left.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const Sprite sprite = Sprites::Lend(WhiteWithCoverage(drawn.bitmap));
    // FreeType gives the bitmap's top edge above the baseline, while the rectangle starts at its
    // lower edge. With a top of 20 and a sprite 26 high, margins included, that edge is at 20 + 1
    // - 26 = -5.
    const Vec2 corner{static_cast<float>(drawn.left - kMargin),
                      static_cast<float>(drawn.top + kMargin) - sprite.size.y};
    const float pixels = static_cast<float>(size) / kSubpixels;
    picture = {Rect::Between(corner / pixels, (corner + sprite.size) / pixels), sprite.uv};
  }
  FT_Done_Glyph(glyph);
  return picture;
}

void Font::Face::Grow(FT_Glyph& glyph, long outline) const {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Keeps the outer border alone, so the glyph becomes a fatter solid shape, and frees the glyph
  // it replaces. Without a stroker the glyph is left ungrown.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Font::Font(std::string name, const std::string& file)
    : name_(std::move(name)), face_(std::make_unique<Face>(file)) {}

Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(face_->shaper, codePoint, &glyph);
}

void Font::Shape(std::u32string_view text, std::span<Shaped> shaped) const {
  // Without ligatures every character keeps a glyph, and so a place, of its own.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  hb_buffer_t* buffer = face_->buffer;
  hb_buffer_clear_contents(buffer);
  const auto length = static_cast<int>(text.size());
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
  // Direction and script are fixed, not guessed from the letters, so every text runs from left to
  // right.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(face_->shaper, buffer, &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    // The cluster is the character's index in the text, so `shaped` needs at least as many entries
    // as the text has code points. Advances are in font units: 500 at 1000 units to the em becomes
    // 0.5.
    shaped[glyphs[i].cluster] = {glyphs[i].codepoint,
                                 static_cast<float>(positions[i].x_advance) / face_->unitsPerEm};
  }
}

Font::GlyphPicture Font::Picture(uint32_t glyph, float pixels, float outline) const {
  Face& face = *face_;
  // Half pixels are fine enough, and let texts of nearly one size share their glyphs.
  const auto rounded = [](float size) { return std::lround(std::ceil(size * 2) / 2 * kSubpixels); };
  const std::tuple key{glyph, rounded(pixels), rounded(outline)};
  const auto dropStale = [&face] {
    if (std::exchange(face.picturesGeneration, Sprites::Generation()) != Sprites::Generation()) {
      face.pictures.clear();
    }
  };
  dropStale();
  if (const auto known = face.pictures.find(key); known != face.pictures.end())
    return known->second;
  const GlyphPicture picture = face.Draw(glyph, rounded(pixels), rounded(outline));
  // Drawing borrows room in the atlas, so the generation is checked again: older pictures must be
  // gone before the new one is stored under the current generation.
  dropStale();
  return face.pictures[key] = picture;
}

namespace Fonts {

const Font* Find(std::string_view name) {
  static PerRun<std::map<std::string, std::unique_ptr<Font>, std::less<>>> fonts;
  if (name.empty()) return nullptr;
  if (const auto known = fonts->find(name); known != fonts->end()) return known->second.get();

  const std::string key(name);
  const auto file = Resources::Locate("fonts/" + key + ".otf");
  if (!file) Log::Error("The font '" + key + "' is missing");
  // A missing font is stored as null, so its file is looked for, and the error logged, once per
  // run.
  return ((*fonts)[key] = file ? std::make_unique<Font>(key, *file) : nullptr).get();
}

const Font* Default() { return Find("Mplus2-Bold"); }
const Font* Heavy() { return Find("Mplus2-ExtraBold"); }

namespace {

struct Fallbacks {
  std::vector<std::string> folders;
  std::optional<std::vector<std::unique_ptr<Font>>> faces;  // opened at the first letter missed
  std::map<char32_t, const Font*> chosen;                   // null where none has it
};
PerRun<Fallbacks> fallbacks;

std::vector<std::unique_ptr<Font>> OpenTypefaces(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const std::string& folder : folders) {
    std::error_code failed;
    // The error code keeps an unreadable folder from throwing; its walk ends and the next folder
    // follows.
    for (fs::recursive_directory_iterator it(folder, failed), end; !failed && it != end;
         it.increment(failed)) {
      const std::string extension = it->path().extension().string();
      if (it->is_regular_file(failed) && (extension == ".otf" || extension == ".ttf")) {
        files.push_back(it->path());
      }
    }
  }
  // Directory order is unspecified, so sorting makes the choice of a fallback the same each time.
  std::ranges::sort(files);
  std::vector<std::unique_ptr<Font>> faces;
  for (const fs::path& file : files)
    faces.push_back(std::make_unique<Font>(file.stem().string(), file.string()));
  return faces;
}

const Font* FindFallback(char32_t codePoint) {
  Fallbacks& state = fallbacks;
  if (!state.faces) state.faces = OpenTypefaces(state.folders);
  const auto has = [codePoint](const auto& face) { return face->Has(codePoint); };
  const auto found = std::ranges::find_if(*state.faces, has);
  const Font* face = found == state.faces->end() ? nullptr : found->get();
  Log::Warning(
      face ? fmt::format("The game's typefaces lack U+{:04X}; it is drawn in {}",
                         uint32_t{codePoint}, face->Name())
           : fmt::format("No typeface has U+{:04X}, which shows as nothing", uint32_t{codePoint}));
  return face;
}

}  // namespace

// Replaces the whole state, so the typefaces opened so far are destroyed, and with them the fonts
// that For has returned from among them.
void SetFallbackFolders(std::vector<std::string> folders) {
  *fallbacks = {.folders = std::move(folders)};
}

const Font* For(const Font* font, char32_t codePoint) {
  if (!font || font->Has(codePoint)) return font;
  auto& chosen = fallbacks->chosen;
  auto known = chosen.find(codePoint);
  // A failed search is stored as null as well, so neither the search nor the warning is repeated
  // for that letter.
  if (known == chosen.end()) known = chosen.emplace(codePoint, FindFallback(codePoint)).first;
  return known->second ? known->second : font;
}

}  // namespace Fonts
}  // namespace quillet
