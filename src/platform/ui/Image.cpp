/*
 * Builds the mesh of a sprite in stages: the picture, stretched, fitted or nine-sliced; then the
 * part of it that the fill amount leaves; then a band of light over the result. The later stages
 * cut up the triangles of the earlier ones, so fill and shine work the same for every kind of
 * picture. Setters mark the mesh dirty only when a value changes.
 */
#include "platform/ui/Image.h"

#include <array>

namespace quillet {
namespace {

constexpr float kShineStrength = 0.55f;
// Points right and slightly down, and is near enough to unit length for dot products with it to
// serve as distances.
constexpr Vec2 kShineDirection{0.92f, -0.39f};

// The rectangle of that size which leaves its spare room as `focus` says.
Rect Within(const Rect& outer, Vec2 size, Vec2 focus) {
  // With 200 units outside, a size of 100 and a focus of 0.5, the corner moves in by 50.
  const Vec2 corner = outer.Min() + (outer.Size() - size) * focus;
  return Rect::Between(corner, corner + size);
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
  // Change would ignore an equal sprite by itself, but the layout would still be marked dirty.
  if (sprite_ == sprite) return;
  Change(sprite_, sprite);
  Layout::MarkDirty(node());
}

void Image::SetFit(Fit fit, Vec2 focus) {
  Change(fit_, fit);
  Change(focus_, focus);
}

void Image::SetNativeSize() {
  if (sprite_) node().SetSize(sprite_->size);
}

bool Image::Contains(Vec2 localPoint) const {
  if (!Graphic::Contains(localPoint)) return false;
  const Rect rect = node().LocalRect();
  const Vec2 offset = localPoint - rect.Centre();
  // Dividing by the size turns the ellipse into a circle of radius 0.5.
  return !roundHitArea || Vec2{offset.x / rect.width, offset.y / rect.height}.Length() <= 0.5f;
}

LayoutSizes Image::Measure(Axis axis) {
  if (!sprite_) return {};
  const bool sliced = sprite_->slice != Insets{};
  // A sliced sprite can stretch, so it asks for just the room of its two borders.
  return {.preferred = sliced ? sprite_->slice.Along(axis) * borderScale_ : sprite_->size[axis]};
}

void Image::BuildMesh(Mesh& mesh) {
  if (node().LocalRect().Empty() || fillAmount_ == 0) return;
  if (fillAmount_ == 1) {
    AddPicture(mesh);
  } else {
    Mesh whole;
    AddPicture(whole);
    AddFilled(mesh, whole);
  }
  if (shineWidth_ > 0 && shineLocation_ > 0 && shineLocation_ < 1) AddShine(mesh);
}

void Image::AddPicture(Mesh& mesh) const {
  const Sprite& sprite = sprite_ ? *sprite_ : Sprites::Solid();
  mesh.texture = sprite.texture;
  if (sprite.slice != Insets{}) return AddSliced(mesh, sprite);

  Rect rect = node().LocalRect();
  Rect uv = sprite.uv;
  // For a square sprite in a 200 by 100 rectangle whose height it matches, this is (2, 1). kInside
  // scales by 1 and leaves room at the sides; kCover keeps the full width of the uv and half its
  // height.
  const Vec2 stretch{rect.width / sprite.size.x, rect.height / sprite.size.y};
  if (fit_ == Fit::kInside) {
    rect = Within(rect, sprite.size * std::min(stretch.x, stretch.y), focus_);
  } else if (fit_ == Fit::kCover) {
    uv = Within(uv, uv.Size() * stretch / std::max(stretch.x, stretch.y), focus_);
  }
  mesh.AddQuad(rect, uv, GetColor());
}

void Image::AddSliced(Mesh& mesh, const Sprite& sprite) const {
  const Rect rect = node().LocalRect();
  const Insets& slice = sprite.slice;
  float scale = borderScale_;
  for (Axis axis : {kHorizontal, kVertical}) {
    // Borders of 40 together on a side of 30 bring the scale to 0.75 for both axes, so corners
    // keep their shape and opposite borders meet without overlapping.
    if (slice.Along(axis) > 0) scale = std::min(scale, rect.Size()[axis] / slice.Along(axis));
  }
  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  const Vec2 uvPerUnit{sprite.uv.width / sprite.size.x, sprite.uv.height / sprite.size.y};
  const std::array at{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array uv{sprite.uv.Min(), sprite.uv.Min() + low * uvPerUnit,
                      sprite.uv.Max() - high * uvPerUnit, sprite.uv.Max()};

  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (size_t row = 0; row < 4; ++row) {
    for (size_t column = 0; column < 4; ++column) {
      mesh.vertices.push_back({{at[column].x, at[row].y}, GetColor(), {uv[column].x, uv[row].y}});
    }
  }
  // A cell is named by its lower left vertex in the four by four grid; 3 and 7 are left out
  // because they end a row.
  for (uint32_t cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
    for (uint32_t corner : {0, 4, 5, 0, 5, 1}) mesh.indices.push_back(first + cell + corner);
  }
}

void Image::AddFilled(Mesh& mesh, const Mesh& whole) const {
  const Rect rect = node().LocalRect();
  if (fill_ != Fill::kRadial) {
    const Vec2 back = fill_ == Fill::kHorizontal ? Vec2{-1, 0} : Vec2{0, -1};
    // Keeps what lies behind the line: a horizontal fill of 0.25 on a width of 200 cuts at 50 from
    // the left.
    return mesh.AddClipped(whole, {{rect.At({fillAmount_, fillAmount_}), back}});
  }
  // Half a turn at a time, since only a convex wedge can be cut out.
  const Vec2 centre = rect.Centre();
  const float sweep = 360 * fillAmount_;
  const auto addWedge = [&](float from, float to) {
    // Angles run clockwise from the top, and each normal points into the wedge: from 0 to 90 these
    // are right and up, the top right quarter. A fill of 0.75 sweeps 270 degrees, cut as 0 to 180
    // and 180 to 270.
    mesh.AddClipped(whole, {{centre, Vec2::FromDegrees(-from)}, {centre, -Vec2::FromDegrees(-to)}});
  };
  addWedge(0, std::min(sweep, 180.f));
  if (sweep > 180) addWedge(180, sweep);
}

// The picture once more, as light, cut to a band that is brightest along its middle.
void Image::AddShine(Mesh& mesh) const {
  const Rect rect = node().LocalRect();
  // The rectangle's extent along the band's direction. For 100 by 100 it is 131; a width of 0.2
  // gives a half of 13.1, and the middle travels from 78.6 before the centre to 78.6 past it, just
  // outside at both ends.
  const float reach = Dot(rect.Size(), {kShineDirection.x, -kShineDirection.y});
  const float half = reach * shineWidth_ / 2;
  const Vec2 middle = rect.Centre() + kShineDirection * (shineLocation_ - .5f) * (reach + 2 * half);

  // A copy, because the clipped pieces are added to the mesh they are cut from.
  const Mesh picture = mesh;
  // Cut as two halves so that there are vertices along the middle; brightness is blended between
  // vertices, and the peak would be lost without them.
  for (Vec2 side : {kShineDirection, -kShineDirection}) {
    mesh.AddClipped(picture, {{middle, side}, {middle + side * half, -side}});
  }
  for (size_t i = picture.vertices.size(); i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    const float offMiddle = std::abs(Dot(vertex.position - middle, kShineDirection)) / half;
    vertex.color = kWhite.WithAlpha(vertex.color.a * kShineStrength * Clamp01(1 - offMiddle));
    vertex.glows = true;
  }
}

}  // namespace quillet
