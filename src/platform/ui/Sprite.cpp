#include "platform/ui/Sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Texture.h"

namespace quillet::Sprites {
namespace {

constexpr std::string_view kBackgroundFolder = "backgrounds/";
constexpr float kBackgroundUnits = 1080;
// A picture may be enlarged by this much before the next size takes over.
constexpr float kMostEnlargement = 1.12f;
// A landscape covers what shows it, and in an upright window that is the screen and the map's
// pages, which are twice as tall as wide: only a middle band of its columns is ever seen. The band
// is kept in eighths of the picture, so that only a real change of shape loads it again, with a
// few columns more for the filter to read past its edges.
constexpr float kNarrowestLandscapeShare = 0.5f;
constexpr int kLandscapeShareSteps = 8;
constexpr int kLandscapeSpareColumns = 4;
constexpr int kPageWidthAtFullSize = 2048;
constexpr int kPagePadding = 4;
// Rows for glyphs below the first page's sprites, a quarter of its width: a still level takes one
// shelf of them, a long session fills them every level or two and starts them over, and Mesa
// holds every row from the start (2 MiB at full size for each eighth of the width).
constexpr int kGlyphRowsPerWidth = 4;
// Clear pixels written around each lent picture. Whatever the shelves held before, or a neighbour,
// then never shows where the filter reads past the picture's edge.
constexpr int kLentGutter = 2;

struct Detail {
  int percent = 0;
  int backgroundPixels = 0;
  int backgroundEighths = kLandscapeShareSteps;  // of its columns, as the share that shows
  bool operator==(const Detail&) const = default;
};

// The free rows at the foot of the first page, filled left to right, shelf by shelf.
struct Shelves {
  int top = 0;
  int x = 0;
  int y = 0;
  int height = 0;
};

struct Store {
  Detail detail;
  uint64_t generation = 0;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::vector<std::unique_ptr<Texture>> pages;
  std::vector<std::unique_ptr<Texture>> backgrounds;
  Sprite solid{.size = {1, 1}};
  Shelves shelves;
};
PerRun<Store> store;

int SmallestFor(float needed, std::initializer_list<int> sizes) {
  for (int size : sizes) {
    if (needed <= static_cast<float>(size) * kMostEnlargement) return size;
  }
  return std::max(sizes);
}

int EighthsShown() {
  if (Screen::Height() <= 0 || Screen::Width() >= Screen::Height()) return kLandscapeShareSteps;
  const float share = std::max(Screen::Width() / Screen::Height(), kNarrowestLandscapeShare);
  return std::min(static_cast<int>(std::ceil(share * kLandscapeShareSteps)), kLandscapeShareSteps);
}

Detail DetailForScreen() {
  return {SmallestFor(100 * Canvas::ReferenceScale(), {50, 100, 200}),
          SmallestFor(std::max(Screen::Width(), Screen::Height()), {1080, 2160, 3840}),
          EighthsShown()};
}

// `pixels` counts from the texture's top left.
Rect UvOf(const Rect& pixels, const Texture& texture) {
  const Vec2 texel{1.f / static_cast<float>(texture.Width()),
                   1.f / static_cast<float>(texture.Height())};
  return Rect::Between(pixels.At(kTopLeft) * texel, pixels.At(kBottomRight) * texel);
}

template <class Box>
Box FourNumbers(const Json& json) {
  const auto at = [&](size_t i) { return static_cast<float>(json[i].AsDouble()); };
  return {at(0), at(1), at(2), at(3)};
}

void LoadPages(const Json& index, const std::string& folder) {
  const int width = kPageWidthAtFullSize * store->detail.percent / 100;
  store->pages.clear();
  for (int page = 0; page < std::max<int64_t>(1, index["pages"].AsInt()); ++page) {
    int height = 0;
    for (const Json& sprite : index["sprites"].Items()) {
      if (sprite["page"].AsInt() != page) continue;
      height = std::max(height, static_cast<int>(FourNumbers<Rect>(sprite["rect"]).Max().y));
    }
    height += kPagePadding;
    if (page == 0) {
      store->shelves = {.top = height, .y = height};
      height += width / kGlyphRowsPerWidth;
    }
    const auto file = Resources::Locate(fmt::format("{}/page{}.png", folder, page));
    store->pages.push_back(std::make_unique<Texture>(width, height, file.value_or("")));
  }
  // The next picture draws from it, and much of the start-up can run meanwhile.
  DecodeFirstPageAhead();
}

void LoadAtlas() {
  const std::string folder = fmt::format("sprites/{}", store->detail.percent);
  const Json index =
      Json::TryParse(Resources::ReadFile(folder + "/index.json").value_or("")).value_or(Json());
  if (index.IsNull()) Log::Error("The asset '" + folder + "/index.json' is missing or malformed");
  LoadPages(index, folder);
  for (auto& [name, sprite] : store->sprites) sprite.texture = store->pages.front().get();

  const Json& listed = index["sprites"];
  for (size_t i = 0; i < listed.Keys().size(); ++i) {
    const Json& entry = listed[i];
    Sprite& sprite = store->sprites[listed.Keys()[i]];
    sprite.name = listed.Keys()[i];
    FromJson(entry["size"], sprite.size);
    sprite.slice = FourNumbers<Insets>(entry["slice"]);
    sprite.texture = store->pages.at(entry["page"].AsInt()).get();
    sprite.uv = UvOf(FourNumbers<Rect>(entry["rect"]), *sprite.texture);
  }
  const Vec2 white = store->sprites["shape/pixel"].uv.Centre();
  store->solid.texture = store->pages.front().get();
  store->solid.uv = {white.x, white.y};
}

// The texture holds the middle columns that show. The sprite is still the whole picture, whose
// sides lie past the texture's edges, where nothing that shows it reaches.
bool LoadBackground(Sprite& sprite) {
  const int pixels = store->detail.backgroundPixels;
  const auto file = Resources::Locate(fmt::format("{}/{}.jpg", sprite.name, pixels));
  if (!file) return false;
  const int band = pixels * store->detail.backgroundEighths / kLandscapeShareSteps;
  const int columns = std::min(pixels, (band / 2 + kLandscapeSpareColumns) * 2);
  const int left = (pixels - columns) / 2;
  auto texture =
      std::make_unique<Texture>(columns, pixels, *file, Texture::Loading::kInBackground, left);
  sprite.texture = store->backgrounds.emplace_back(std::move(texture)).get();
  sprite.size = {kBackgroundUnits, kBackgroundUnits};
  const float across = static_cast<float>(pixels) / static_cast<float>(columns);
  sprite.uv = {-static_cast<float>(left) / static_cast<float>(columns), 1, across, -1};
  return true;
}

void Load(Detail detail) {
  store->detail = detail;
  ++store->generation;
  LoadAtlas();
  store->backgrounds.clear();
  for (auto& [name, sprite] : store->sprites) {
    if (name.starts_with(kBackgroundFolder)) LoadBackground(sprite);
  }
}

Store& Loaded() {
  if (store->pages.empty()) Load(DetailForScreen());
  return *store;
}

}  // namespace

const Sprite* Find(std::string_view name) {
  if (name.empty()) return nullptr;
  auto& sprites = Loaded().sprites;
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;

  Sprite sprite{.name = std::string(name)};
  if (name.starts_with(kBackgroundFolder) && LoadBackground(sprite)) {
    return &sprites.emplace(name, sprite).first->second;
  }
  Log::Error(fmt::format("The sprite '{}' is missing", name));
  return nullptr;
}

const Sprite& Solid() { return Loaded().solid; }

void Refresh() {
  if (store->pages.empty()) return;
  if (store->detail != DetailForScreen()) Load(DetailForScreen());
  for (const auto& background : store->backgrounds) background->Poll();
}

uint64_t Generation() { return store->generation; }

bool Decoding() {
  return std::ranges::any_of(store->backgrounds,
                             [](const auto& background) { return background->IsDecoding(); });
}

void DecodeFirstPageAhead() {
  const Renderer* renderer = FindService<Renderer>();
  if (store->pages.empty() || !renderer || !renderer->ShowsFrames()) return;
  store->pages.front()->StartDecoding();
}

void UploadAhead(std::span<const Sprite* const> sprites, const Sprite* landscape) {
  Renderer* renderer = FindService<Renderer>();
  if (!renderer || !renderer->ShowsFrames()) return;
  // In the order of the pages: the first ones hold what the first card to come draws.
  for (const auto& page : store->pages) {
    if (std::ranges::any_of(sprites, [&](const Sprite* sprite) {
          return sprite && sprite->texture == page.get();
        })) {
      renderer->UploadAhead(*page);
    }
  }
  if (landscape && landscape->texture) renderer->UploadAhead(*landscape->texture);
}

void UploadPagesAhead() {
  Renderer* renderer = FindService<Renderer>();
  if (!renderer || !renderer->ShowsFrames()) return;
  for (const auto& page : store->pages | std::views::drop(1)) renderer->UploadAhead(*page);
}

namespace {

Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2 * kLentGutter, bitmap.height + 2 * kLentGutter);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.At(0, y), bitmap.width * Bitmap::kChannels,
                framed.At(kLentGutter, y + kLentGutter));
  }
  return framed;
}

}  // namespace

Sprite Lend(Bitmap bitmap) {
  Texture& page = *Loaded().pages.front();
  Shelves& shelves = store->shelves;
  Bitmap framed = WithGutter(bitmap);
  if (framed.width > page.Width() || framed.height > page.Height() - shelves.top) {
    return {.texture = &page};
  }
  if (shelves.x + framed.width > page.Width()) {
    shelves = {.top = shelves.top, .y = shelves.y + shelves.height};
  }
  if (shelves.y + framed.height > page.Height()) {
    shelves = {.top = shelves.top, .y = shelves.top};
    ++store->generation;
  }
  const int x = std::exchange(shelves.x, shelves.x + framed.width);
  shelves.height = std::max(shelves.height, framed.height);
  const Vec2 corner{static_cast<float>(x + kLentGutter),
                    static_cast<float>(shelves.y + kLentGutter)};
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  page.Update({x, shelves.y, std::move(framed)});
  return {.size = size, .texture = &page, .uv = UvOf(Rect::Between(corner, corner + size), page)};
}

}  // namespace quillet::Sprites
