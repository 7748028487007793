#pragma once

#include "platform/ui/LayoutGroup.h"

namespace quillet {

enum class UIRadialLayout_RelativeRadiosToParent { Disabled, RelativeToWidth, RelativeToHeight };

// Lays its children out on an arc around its pivot. Angles are degrees, counter-clockwise from the
// right.
class UIRadialLayout : public LayoutGroup {
 public:
  float radius = 0;
  UIRadialLayout_RelativeRadiosToParent RadiusRelative{};
  float relativeRadiusFactor = 0;
  bool AvoidOverLoad = true;  // pulls a child in that would stick out
  bool clockwise = false;
  float minAngle = 0;
  float maxAngle = 360;
  float startAngle = 0;
  bool customRebuild = false;  // Set lays the children out at once
  float startElementAngle = 0;
  bool rotateElements = false;

  // A child's width: from the angle between two children, or as a share of the layout's own.
  bool expandChildWidth = false;
  float childWidthFactor = 1;
  float maxWidthFactor = 360;
  bool childWidthFromRadius = false;
  float childWidthRadiusFactor = 0.01f;
  bool childWidthRelativeToParent = false;
  float childWidthRelativeFactor = 0.2f;
  bool UseChildCountFactor_Width = true;  // fewer children are larger
  int AmountOfOriginalChildren_Width = 7;
  float ChildCountFactor_Width = 1;

  bool expandChildHeight = false;
  float childHeight = 100;
  bool childHeightFromRadius = false;
  float childHeightRadiusFactor = 0.0025f;
  bool childHeightRelativeToParent = false;
  float childHeightRelativeFactor = 0.2f;
  bool UseChildCountFactor_Height = true;
  int AmountOfOriginalChildren_Height = 7;
  float ChildCountFactor_Height = 1;

  template <class T>
  void Set(T UIRadialLayout::*field, std::type_identity_t<T> value) {
    if (std::exchange(this->*field, value) != value && customRebuild) CalculateRadial();
  }
  float Radius() const;
  void CalculateRadial();

  void OnEnabled() override;
  void ComputeLayout(Axis) override { CalculateRadial(); }
  void ApplyLayout(Axis) override {}

 private:
  float calculateRadius() const;
  Vec2 ChildSize(Vec2 size, float widthStep, float count) const;
  float RadiusFor(Vec2 childSize, Vec2 direction) const;
};

}  // namespace quillet
