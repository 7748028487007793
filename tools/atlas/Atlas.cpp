/*
 * Draws a folder of SVG files, packs the bitmaps into page textures and saves the pages with a
 * JSON index. All files are drawn before any is packed, because the packing order depends on their
 * drawn heights. Each sprite then goes to the first page with room for it, and a new page is
 * opened when none has any.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Page.h"
#include "Svg.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

constexpr int kPageWidth = 2048;  // At 100 percent.
// The game keeps its glyphs in the last quarter of the first page's square texture.
constexpr int kPageHeight = kPageWidth * 3 / 4;
constexpr double kLargestLevelIcon = 200;

struct Sprite {
  std::string name;
  Svg svg;
  Picture picture;
  std::size_t page = 0;
  Point corner{};
};

// What a level shows is packed first, so that a level is drawn from one texture.
bool IsShownInLevel(const Sprite& sprite) {
  // This width is in canvas units, so the same icons pass at every percent.
  if (sprite.name.starts_with("icon/")) return sprite.svg.Width() <= kLargestLevelIcon;
  return sprite.name.starts_with("shape/") || sprite.name.starts_with("glyph/");
}

std::vector<Sprite> DrawSprites(const fs::path& sources, double scale) {
  std::vector<Sprite> sprites;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".svg") continue;
    Svg svg(file);
    Picture picture = svg.Draw(scale);
    // This must come before packing, since pasting repeats the edge pixels into the margin with
    // the colours they have by then.
    picture.Bleed();
    sprites.push_back({file.lexically_relative(sources).replace_extension().generic_string(),
                       std::move(svg), std::move(picture)});
  }
  // False sorts before true, so level sprites lead, and the negated height puts the tallest first
  // in each group. The name settles ties, as the directory walk has no fixed order.
  std::ranges::sort(sprites, {}, [](const Sprite& sprite) {
    return std::tuple(!IsShownInLevel(sprite), -sprite.picture.Height(), sprite.name);
  });
  return sprites;
}

bool Place(Sprite& sprite, std::vector<Page>& pages) {
  // The search restarts at the first page, so a small sprite can still fill room left on an early
  // one.
  for (sprite.page = 0; sprite.page < pages.size(); ++sprite.page) {
    if (const auto corner = pages[sprite.page].Add(sprite.picture)) {
      sprite.corner = *corner;
      return true;
    }
  }
  return false;
}

void WriteIndex(const std::vector<Sprite>& sprites, std::size_t pages, const fs::path& file) {
  std::ofstream out(file);
  out << R"({"pages":)" << pages << R"(,"sprites":{)";
  const char* separator = "\n";
  for (const auto& [name, svg, picture, page, corner] : sprites) {
    const auto& [left, top, right, bottom] = svg.Slice();
    out << separator << std::quoted(name) << R"(:{"page":)" << page;
    out << R"(,"rect":[)" << corner.x << ',' << corner.y << ',' << picture.Width() << ','
        << picture.Height();
    out << R"(],"size":[)" << svg.Width() << ',' << svg.Height();
    out << R"(],"slice":[)" << left << ',' << top << ',' << right << ',' << bottom << "]}";
    separator = ",\n";
  }
  // The flush in endl makes a failed write show in the stream's state before it is tested.
  if (!(out << "\n}}" << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void BuildAtlas(const fs::path& sources, int percent, const fs::path& output) {
  std::vector<Sprite> sprites = DrawSprites(sources, percent / 100.0);

  std::vector<Page> pages;
  for (Sprite& sprite : sprites) {
    if (Place(sprite, pages)) continue;
    // Multiplying first matters in integers: at 50 percent the page is 1024 by 768, while 50 / 100
    // alone would give 0.
    pages.emplace_back(kPageWidth * percent / 100, kPageHeight * percent / 100);
    if (!Place(sprite, pages)) throw std::runtime_error(sprite.name + " is larger than a page");
  }

  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i].Trimmed().Save(output / ("page" + std::to_string(i) + ".png"));
  }
  // The build takes the index to mean that the pages are done, so it comes last.
  WriteIndex(sprites, pages.size(), output / "index.json");
}

}  // namespace atlas
