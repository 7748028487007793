#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Record.h"

namespace quillet {

class Texture;
struct Bitmap;

// A named picture. Its address holds for the run; its texture and uv change with the window's size.
struct Sprite {
  std::string name;
  Vec2 size;     // canvas units
  Insets slice;  // the borders that nine-slicing keeps, in canvas units
  Texture* texture = nullptr;
  Rect uv;  // from the picture's lower left corner, as Mesh::AddQuad takes it
};

namespace Sprites {

// Such as "icon/coin" or "backgrounds/meadow". Null for the empty name, and for an unknown one,
// which is logged.
const Sprite* Find(std::string_view name);
const Sprite& Solid();

// Fits the textures to the window. Called once a frame, before any mesh is built.
void Refresh();
// Grows whenever meshes must be built again, because sprites or glyphs have moved.
uint64_t Generation();
// Whether a picture is being decoded on another thread, to be taken when it is done.
bool Decoding();
// Decodes, each on a thread of its own, the pages that `sprites` draw from and `landscape`, if any,
// for screens that will come soon, and has the renderer upload those not drawn yet a little at a
// time over the frames before: the first frame that draws one then has nothing left to wait for.
// Other pictures among `sprites`, such as a landscape that is going, are left alone.
void UploadAhead(std::span<const Sprite* const> sprites, const Sprite* landscape = nullptr);
// Has the renderer bring back, ahead in the same way, every page but the first that it let go while
// unused, for a scene that draws from many pages, such as the menu or the map.
void UploadPagesAhead();
// What loading the atlas does for a renderer that shows frames, for one that came after it: the
// first page, which most pictures draw from, is decoded on a thread of its own.
void DecodeFirstPageAhead();

// Puts a small premultiplied picture, such as a glyph, beside the most used sprites, so that both
// are drawn together. It stays until the generation grows, which a full atlas makes it do.
Sprite Lend(Bitmap bitmap);

}  // namespace Sprites

// A sprite in a settings record is its name.
template <>
struct JsonForm<const Sprite*> {
  static Json Write(const Sprite* sprite) { return sprite ? sprite->name : ""; }
  static void Read(const Json& json, const Sprite*& sprite) {
    sprite = Sprites::Find(json.AsString());
  }
};

}  // namespace quillet
