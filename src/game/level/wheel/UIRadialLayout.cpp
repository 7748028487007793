/*
 * Sizes, places and turns children around a circle. CalculateRadial derives one angle step from
 * the number of children, then walks through them, setting size before position because the radius
 * may be cut to keep that size inside the box. Code that changes the start angle or the radius
 * factor, as the wheel does, calls CalculateRadial itself to see the effect.
 */
#include "game/level/wheel/UIRadialLayout.h"

namespace quillet {
namespace {

using Relative = UIRadialLayout_RelativeRadiosToParent;

float CountCorrection(bool used, int originalCount, float strength, float count) {
  // With 6 as the original count, a strength of 0.5 and 4 children, the factor is 0.5 * (6 / 4 -
  // 1) + 1 = 1.25. It is 1 when the counts match. The count must not be 0, which CalculateRadial
  // rules out.
  return used ? strength * (static_cast<float>(originalCount) / count - 1) + 1 : 1;
}

}  // namespace

float UIRadialLayout::Radius() const {
  return RadiusRelative == Relative::Disabled ? radius : calculateRadius();
}

float UIRadialLayout::calculateRadius() const {
  const Axis axis = RadiusRelative == Relative::RelativeToWidth ? kHorizontal : kVertical;
  // A width of 400 and a factor of 0.75 give a radius of 150.
  return node().Size()[axis] / 2 * relativeRadiusFactor;
}

void UIRadialLayout::OnEnabled() {
  LayoutGroup::OnEnabled();
  CalculateRadial();
}

void UIRadialLayout::CalculateRadial() {
  LayoutGroup::ComputeLayout(kHorizontal);
  const auto count = static_cast<float>(LayoutChildren().size());
  if (count == 0) return;

  // One gap is left out, as the last child would otherwise land on the first. Five children span
  // 288 degrees, which with limits of 0 and 360 makes steps of 72.
  const float arc = 360 / count * (count - 1);
  const float lead = std::min(minAngle, arc);
  const float trail = std::min(360 - maxAngle, arc);
  // A lone child has no gap to divide by, so it takes the widest step allowed.
  const float step = count > 1 ? (arc - lead - trail) / (count - 1) : maxWidthFactor;
  float angle = startAngle + lead;
  for (Node* child : LayoutChildren()) {
    const Vec2 direction = Vec2::FromDegrees(angle);
    child->Pivoted(kCentre).SetAnchors(kCentre, kCentre);
    child->SetSize(ChildSize(child->Size(), std::min(step, maxWidthFactor), count));
    child->SetLocalPosition(direction * RadiusFor(child->Size(), direction));
    child->SetRotation(startElementAngle + (rotateElements ? angle : 0));
    angle += clockwise ? -step : step;
  }
}

Vec2 UIRadialLayout::ChildSize(Vec2 size, float widthStep, float count) const {
  if (expandChildWidth) {
    size.x = widthStep * childWidthFactor *
             (childWidthFromRadius ? Radius() * childWidthRadiusFactor : 1);
  }
  if (expandChildHeight) {
    size.y = childHeight * (childHeightFromRadius ? Radius() * childHeightRadiusFactor : 1);
  }
  // These tests come later and so win over the expanding ones above when both are on.
  if (childWidthRelativeToParent) {
    size.x = node().Size().x * childWidthRelativeFactor *
             CountCorrection(UseChildCountFactor_Width, AmountOfOriginalChildren_Width,
                             ChildCountFactor_Width, count);
  }
  if (childHeightRelativeToParent) {
    size.y = node().Size().y * childHeightRelativeFactor *
             CountCorrection(UseChildCountFactor_Height, AmountOfOriginalChildren_Height,
                             ChildCountFactor_Height, count);
  }
  return size;
}

float UIRadialLayout::RadiusFor(Vec2 childSize, Vec2 direction) const {
  if (!AvoidOverLoad) return Radius();
  const Vec2 place = direction * Radius();
  const Axis axis = std::abs(place.x) > std::abs(place.y) ? kHorizontal : kVertical;
  // In a box 400 wide, a child 100 wide at radius 180 to the right reaches 180 + (100 - 400) / 2 =
  // 30 past the edge, so its radius becomes 150. Only the axis it lies further along is tested.
  const float overflow = std::abs(place[axis]) + (childSize[axis] - node().Size()[axis]) / 2;
  return Radius() - std::max(overflow, 0.f);
}

}  // namespace quillet
