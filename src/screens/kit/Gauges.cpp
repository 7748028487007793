/*
 * Each builder adds a single root node under the parent, layers shapes, pictures and a label in
 * it, and returns the root paired with the part that callers change later.
 */
#include "screens/kit/Gauges.h"

namespace quillet::kit {

AmountWidget Counter(Node& parent, std::string_view icon, float rightRoom) {
  Node& root = parent.AddChild("Counter").Sized({310, 88});
  const auto face = Shape(root, "shape/pill", palette::kShade);
  const auto picture = Icon(root, icon, 104).At(kLeft, {42, 0});
  // The icon is 104 wide and centred 42 from the left, so it ends at 94; the text starts just past
  // that, at 96.
  const auto amount = Label(root, "", 50, kWhite).Stretch({96, 0, rightRoom, 0});
  amount->Set(&TextStyle::wraps, false);

  AmountWidget counter(root, *amount);
  counter.face = &*face;
  counter.icon = &*picture;
  return counter;
}

AmountWidget RewardSlate(Node& parent, Color color) {
  Node& root = parent.AddChild("Slate").Sized({220, 250});
  const auto face = Shape(root, "shape/card", color);
  face->SetBorderScale(0.75f);
  const auto picture = Picture(root, "").Span({0.14f, 0.34f}, {0.86f, 0.92f});
  const auto amount = Label(root, "", 54).Span({0.06f, 0.08f}, {0.94f, 0.35f});

  AmountWidget slate(root, *amount);
  slate.face = &*face;
  slate.icon = &*picture;
  return slate;
}

Widget<Image> ProgressBar(Node& parent, Vec2 size, Color fill, Color track) {
  Node& root = parent.AddChild("ProgressBar").Sized(size);
  Shape(root, "shape/pill", track);
  const auto bar = Shape(root, "shape/pill", fill).Named("Fill");
  bar->SetFill(Image::Fill::kHorizontal);
  // Placing this widget moves track and fill together, while -> reaches the fill alone.
  return {root, *bar};
}

}  // namespace quillet::kit
