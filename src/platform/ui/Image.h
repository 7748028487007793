#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"

namespace quillet {

// A sprite, tinted by the colour; without one, a plain rectangle. A sprite with slice borders is
// nine-sliced, and its borders shrink together when the rectangle is too small for them.
class Image : public Graphic, public LayoutSource {
 public:
  enum class Fit { kStretch, kInside, kCover };         // the last two keep the sprite's shape
  enum class Fill { kHorizontal, kVertical, kRadial };  // from the left, bottom, or top clockwise

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  // `focus` is the part of the sprite, or of the rectangle, that is kept or used.
  void SetFit(Fit fit, Vec2 focus = kCentre);
  void SetBorderScale(float scale) { Change(borderScale_, scale); }
  void SetNativeSize();

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
  void SetFill(Fill fill) { Change(fill_, fill); }

  // A slanted band of light, in fractions of the picture. Width 0 shows none, nor does a location
  // of 0 or 1, where the band has just left the picture.
  float ShineLocation() const { return shineLocation_; }
  void SetShineLocation(float location) { Change(shineLocation_, location); }
  float ShineWidth() const { return shineWidth_; }
  void SetShineWidth(float width) { Change(shineWidth_, width); }

  // Hits count only inside the ellipse that fills the rectangle.
  bool roundHitArea = false;

  bool Contains(Vec2 localPoint) const override;
  LayoutSizes Measure(Axis axis) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  void AddPicture(Mesh& mesh) const;
  void AddSliced(Mesh& mesh, const Sprite& sprite) const;
  void AddFilled(Mesh& mesh, const Mesh& whole) const;
  void AddShine(Mesh& mesh) const;

  const Sprite* sprite_ = nullptr;
  Fit fit_ = Fit::kStretch;
  Vec2 focus_ = kCentre;
  float borderScale_ = 1;
  Fill fill_ = Fill::kRadial;
  float fillAmount_ = 1;
  float shineLocation_ = 0;
  float shineWidth_ = 0;
};

// Draws nothing, but takes pointers.
// Pictures that a node puts up later in place of its own, such as a larger pile of coins for a
// larger prize: what readies the pages for a screen to come looks here too.
class SpritesToCome : public Component {
 public:
  std::vector<const Sprite*> sprites;
};

class HitArea : public Graphic {
 public:
  void OnCreated() override { SetHitTarget(true); }

 protected:
  void BuildMesh(Mesh&) override {}
};

}  // namespace quillet
