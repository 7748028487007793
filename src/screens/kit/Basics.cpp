/*
 * Builds the plain parts of a screen as child nodes. Icon, Shape and Well restyle a Picture, while
 * Card and Ribbon stack several parts in one node. Each builder returns a widget that pairs a node
 * with a component; for Card and Ribbon the node is the outer one, for placing, and the component
 * sits on a child. Backing parts are added first, so that later ones lie over them.
 */
#include "screens/kit/Basics.h"

#include "platform/ui/Canvas.h"

namespace quillet::kit {
namespace {

constexpr float kLabelWidth = 900;
constexpr float kLeastTextScale = 0.45f;
constexpr Vec2 kRibbonSize{740, 140};

// A key's first '>' is its last character: "<CONTINUE>" is a key, "<A> or <B>" is not. An empty
// text fails the first test, so size() - 1 never wraps.
bool IsKey(std::string_view text) {
  return text.starts_with('<') && text.find('>') == text.size() - 1;
}

void AddRibbonTail(Node& ribbon, Vec2 side, Color color) {
  const float outward = side == kLeft ? -1 : 1;
  Node& tail = Picture(ribbon, "shape/ribbon_tail", color).At(side, {6 * outward, -30});
  // The left tail shows the picture as drawn; on the right, outward is 1 and the scale of -1
  // mirrors it.
  tail.SetScale({-outward, 1});
}

Widget<LinearLayout> Line(Node& parent, const char* name, Axis direction, float spacing) {
  Node& line = parent.AddChild(name);
  return {line, line.Add<LinearLayout>(direction, spacing)};
}

}  // namespace

Widget<Image> Picture(Node& parent, std::string_view sprite, Color tint) {
  // "icon/star" gives "star". A name without a slash stays whole, since npos + 1 wraps to 0.
  Node& node = parent.AddChild(sprite.empty() ? "picture"
                                              : std::string(sprite.substr(sprite.find('/') + 1)));
  auto& image = node.Add<Image>();
  image.SetSprite(Sprites::Find(sprite));
  image.SetColor(tint);
  image.SetFit(Image::Fit::kInside);
  image.SetNativeSize();
  return {node, image};
}

Widget<Image> Icon(Node& parent, std::string_view sprite, float size, Color tint) {
  return Picture(parent, sprite, tint).Sized({size, size});
}

Widget<Image> Shape(Node& parent, std::string_view sprite, Color tint) {
  auto shape = Picture(parent, sprite, tint).Stretch();
  shape->SetFit(Image::Fit::kStretch);
  return shape;
}

Widget<Image> Shadow(Node& parent) {
  // Negative insets reach past the parent: 30 at the sides, 18 above and 42 below, so the shadow
  // falls downwards.
  return Shape(parent, "shape/shadow", palette::kInk.WithAlpha(0.3f)).Stretch({-30, -18, -30, -42});
}

LabelWidget LabelWidget::Aligned(Vec2 alignment) {
  (*this)->Set(&TextStyle::alignment, alignment);
  return *this;
}

LabelWidget LabelWidget::Outlined(Color color, float width) {
  (*this)->Set(&TextStyle::outlineColor, color).Set(&TextStyle::outlineWidth, width);
  return *this;
}

LabelWidget LabelWidget::Shadowed() {
  (*this)
      ->Set(&TextStyle::shadowColor, palette::kInk.WithAlpha(0.35f))
      .Set(&TextStyle::shadowOffset, {0, -(*this)->Style().size / 16});
  return *this;
}

LabelWidget Label(Node& parent, std::string text, float size, Color color) {
  Node& node = parent.AddChild("Label").Sized({kLabelWidth, size * Font::kLineHeight});
  auto& label = node.Add<LocalizationText>();
  label.SetStyle({.size = size, .leastSize = size * kLeastTextScale});
  label.SetColor(color);
  if (IsKey(text)) {
    label.Key = std::move(text);
  } else {
    label.SetText(std::move(text));
  }
  return {node, label};
}

Widget<Image> Card(Node& parent, Vec2 size, Color color) {
  Node& card = parent.AddChild("Card").Sized(size);
  Shadow(card);
  const auto face = Shape(card, "shape/card", color);
  face->SetHitTarget(true);
  // Moving the widget takes the shadow along, while a new colour reaches the face alone.
  return {card, *face};
}

Widget<Image> Well(Node& parent, Vec2 size, Color color) {
  auto well = Picture(parent, "shape/rounded", color).Sized(size).Named("Well");
  well->SetBorderScale(0.7f);
  return well;
}

LabelWidget Ribbon(Node& parent, std::string text, Color color) {
  Node& ribbon = parent.AddChild("Ribbon").Sized(kRibbonSize);
  AddRibbonTail(ribbon, kLeft, color);
  AddRibbonTail(ribbon, kRight, color);
  Shape(ribbon, "shape/rounded_small", color);
  return {ribbon, *Label(ribbon, std::move(text), 76, kWhite).Stretch({40, 12, 40, 12}).Shadowed()};
}

Widget<LinearLayout> Row(Node& parent, float spacing) {
  return Line(parent, "Row", kHorizontal, spacing);
}

Widget<LinearLayout> Column(Node& parent, float spacing) {
  return Line(parent, "Column", kVertical, spacing);
}

Widget<ScrollView> ScrollList(Node& parent, Axis direction, float spacing) {
  const bool vertical = direction == kVertical;
  Node& view = parent.AddChild("ScrollView");
  view.Add<HitArea>();
  view.Add<ClipMask>();
  auto& scroll = view.Add<ScrollView>();
  scroll.vertical = vertical;
  scroll.horizontal = !vertical;

  // The pivot and both anchors lie on the edge where the list starts, so the fitter's growth goes
  // one way: down for a column, to the right for a row. Across the list, the content spans the
  // view.
  Node& content = Line(view, "Content", direction, spacing).Pivoted(vertical ? kTop : kLeft);
  content.Span(vertical ? kTopLeft : kBottomLeft, vertical ? kTopRight : kTopLeft);
  auto& fitter = content.Add<ContentSizeFitter>();
  (vertical ? fitter.verticalFit : fitter.horizontalFit) = ContentSizeFitter::Fit::kPreferred;
  scroll.content = content;
  return {view, scroll};
}

}  // namespace quillet::kit
