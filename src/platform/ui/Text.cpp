/*
 * Lays out a string in two lazy steps and turns the result into textured quads. A change of text
 * or style only clears a flag; the next GetLayout or Measure shapes again, and GetLayout arranges
 * again when the rectangle differs. Both steps write to the one layout_. PrepareToDraw must have
 * set the raster scale before BuildMesh adds anything.
 */
#include "platform/ui/Text.h"

#include <limits>

#include "platform/engine/Unicode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"

namespace quillet {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kLargestGlyphPixels = 400;

}  // namespace

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Reshape();
}

void Text::SetStyle(const TextStyle& style) {
  if (style_ == style) return;
  style_ = style;
  Reshape();
}

void Text::Reshape() {
  shaped_ = false;
  SetMeshDirty();
  Layout::MarkDirty(node());
}

void Text::EnsureShaped() {
  if (std::exchange(shaped_, true)) return;
  ShapeText(TextToShow(), style_, layout_);
  arrangedIn_.reset();
}

const TextLayout& Text::GetLayout() {
  EnsureShaped();
  const Rect box = node().LocalRect();
  if (std::exchange(arrangedIn_, box) != box) ArrangeText(box, style_, layout_);
  return layout_;
}

std::string Text::VisibleText() {
  std::u32string visible;
  for (const auto& character : GetLayout().characters) {
    if (!character.style.markup) visible += character.style.codePoint;
  }
  return Unicode::Encode(visible);
}

LayoutSizes Text::Measure(Axis axis) {
  EnsureShaped();
  // MeasureText breaks the lines of the shared layout_ anew at full size, so GetLayout has to
  // arrange them again even in an unchanged rectangle.
  arrangedIn_.reset();
  const float width = axis == kHorizontal ? std::numeric_limits<float>::max() : node().Size().x;
  return {.preferred = MeasureText(width, style_, layout_)[axis]};
}

// At rest a text is drawn pixel for pixel. A scaled one takes the nearest of a few sizes, so that
// an animation does not draw its glyphs anew for every frame.
void Text::PrepareToDraw(float pixelsPerUnit) {
  const float resting = Canvas::ReferenceScale();
  // At the resting scale this is ceil(-0.45) = 0, and growth up to about 1.17 times still gives 0.
  // At 1.5 times it is ceil(0.72) = 1, so glyphs are drawn at 1.41 times.
  const float halfOctaves = std::ceil(2 * std::log2(pixelsPerUnit / resting) - 0.45f);
  Change(rasterScale_, resting * std::exp2(std::clamp(halfOctaves, -2.f, 3.f) / 2));
}

void Text::BuildMesh(Mesh& mesh) {
  if (rasterScale_ == 0) return;
  GetLayout();
  mesh.texture = Sprites::Solid().texture;
  const float outline = style_.outlineWidth;
  // Later quads cover earlier ones: shadow, then outline, then the letters.
  if (style_.shadowColor.a > 0) AddGlyphs(mesh, {style_.shadowOffset, outline, style_.shadowColor});
  if (outline > 0) AddGlyphs(mesh, {{}, outline, style_.outlineColor});
  AddGlyphs(mesh, {});
}

void Text::AddGlyphs(Mesh& mesh, const Pass& pass) const {
  for (const auto& character : layout_.characters) {
    if (character.shaped.glyph == 0 || character.style.codePoint == ' ') continue;
    // Caps only the picture's resolution: a size of 100 at 5 pixels a unit is drawn at 400 pixels,
    // and its quad stays as large.
    const float scale = std::min(rasterScale_, kLargestGlyphPixels / character.size);
    const auto [rect, uv] = character.font->Picture(character.shaped.glyph, character.size * scale,
                                                    pass.outline * scale);
    // The fallback drops the graphic's alpha because it is multiplied in below; otherwise 0.5
    // would count twice and give 0.25.
    const Color own = pass.color.value_or(character.style.color.value_or(GetColor().WithAlpha(1)));
    const float slant = character.style.italic ? kItalicSlant : 0;
    // From ems around the baseline to node units. At size 50, an italic corner one em up moves 10
    // units right.
    const Affine place{{character.size, 0},
                       Vec2{slant, 1} * character.size,
                       Vec2{character.position.x, character.baseline} + pass.offset};

    mesh.AddQuad(rect, uv, own.WithAlpha(own.a * GetColor().a));
    for (Vertex& corner : std::span(mesh.vertices).last(4))
      corner.position = place(corner.position);
  }
}

}  // namespace quillet
