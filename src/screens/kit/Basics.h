#pragma once

#include <string>
#include <string_view>

#include "DovrinLocalization/LocalizationText.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "screens/kit/Palette.h"
#include "screens/kit/Widget.h"

// Pictures, texts and the surfaces that they lie on. Each starts in the centre of its parent.
namespace quillet::kit {

// At the sprite's own size, and keeping its shape when it is given another. It is named after the
// sprite. The empty name leaves the sprite for code to set.
Widget<Image> Picture(Node& parent, std::string_view sprite, Color tint = kWhite);
Widget<Image> Icon(Node& parent, std::string_view sprite, float size, Color tint = kWhite);
// One of "shape/", filling its parent.
Widget<Image> Shape(Node& parent, std::string_view sprite, Color tint);
// A soft shadow under the parent's rectangle. Add it before the surface that casts it.
Widget<Image> Shadow(Node& parent);

struct LabelWidget : WidgetBase<LabelWidget, LocalizationText> {
  using WidgetBase::WidgetBase;

  LabelWidget Aligned(Vec2 alignment);
  LabelWidget Outlined(Color color, float width);
  LabelWidget Shadowed();  // for light text on a picture
};

// A text in angle brackets is a translation key; any other is shown as it is. The label is one line
// high and 900 wide until it is given a size. It wraps, and shrinks to fit.
LabelWidget Label(Node& parent, std::string text, float size, Color color = palette::kInk);

// A cream panel with a thick lower edge. It stops pointers.
Widget<Image> Card(Node& parent, Vec2 size, Color color = palette::kCream);
// A sunken place on a card.
Widget<Image> Well(Node& parent, Vec2 size, Color color = palette::kSand);
// A title on a banner with two tails.
LabelWidget Ribbon(Node& parent, std::string text, Color color = palette::kCoral);

// Their children keep their own sizes, and gather in the middle.
Widget<LinearLayout> Row(Node& parent, float spacing);
Widget<LinearLayout> Column(Node& parent, float spacing);
// A clipped view whose `content` is a row or a column that grows with its children.
Widget<ScrollView> ScrollList(Node& parent, Axis direction, float spacing);

}  // namespace quillet::kit
