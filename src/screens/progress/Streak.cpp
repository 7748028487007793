/*
 * Builds the ladder of the win streak, both as a card and inside a pop-up with a Play button.
 * AddLadder puts the ladder component on a node, then AddSteps gives it a grid, a moving marker
 * and a pool that makes steps, and AddTips gives it three alternative lines of text. The steps are
 * not told when the marker moves: StepPaint compares positions on every LateUpdate and colours its
 * step to match. So the marker has to exist before any step is built.
 */
#include "meta/streak/StreakMarkerPanel.h"
#include "meta/streak/StreakPopUp.h"
#include "screens/kit/Kit.h"
#include "screens/progress/ProgressScreens.h"

namespace quillet {
namespace {

constexpr Vec2 kCardSize{940, 460};
constexpr Vec2 kCellSize{212, 140};
constexpr int kColumns = 4;
constexpr float kDiscSize = 136;
constexpr float kNumberY = 100;

// The grid gets the top step first, but the ladder climbs from left to right.
class MirroredGrid : public GridLayout {
  // Flips the horizontal position and leaves the vertical one alone. In a row 848 wide with cells
  // of 212, position 0 becomes 636 and 636 becomes 0.
  void PlaceInCell(Node& child, Axis axis, float position) override {
    if (axis == kHorizontal) position = node().Size().x - cellSize.x - position;
    GridLayout::PlaceInCell(child, axis, position);
  }
};

// Colours a step, and the link that leads to it, as the marker gets there. The marker's pin
// carries the number of the step it stands on, so the step's own number gives way to it.
class StepPaint : public Component {
 public:
  // Must be set before the first LateUpdate, which reads it without a check.
  Ref<Node> marker;
  std::vector<Ref<Image>> links;
  std::vector<Ref<Image>> rings;
  std::vector<Ref<Text>> numbers;

  void LateUpdate() override {
    // The step's position is relative to Row and the marker's to Steps, so the two compare only
    // while Row sits at the origin of Steps with no scale of its own.
    const float toGo = node().LocalPosition().x - marker->LocalPosition().x;
    // As the marker crosses the last cell, toGo falls from 212 to 0 and way rises from 0 to 1. At
    // 106 the link is half filled and the ring still sand; the ring turns once less than a tenth
    // of the cell, about 21 units, is left.
    const float way = 1 - Progress(toGo, node().Size().x);
    for (Image* link : links) link->SetFillAmount(way);
    for (Image* ring : rings) ring->SetColor(way > 0.9f ? palette::kLeaf : palette::kSand);
    // The distance counts on both sides: the number is invisible under the marker, half faded at
    // 53 units and fully back at 106, half a cell away.
    const float under = Progress(std::abs(toGo), node().Size().x / 2);
    for (Text* number : numbers) number->SetColor(palette::kStone.WithAlpha(under));
  }
};

Node& AddDisc(Node& step, StepPaint& paint) {
  Node& look = step.AddChild("Disc").Stretch();
  // The link is one cell wide, from the centre of the step on the left to the centre of this one,
  // and 24 high through the negative insets. It comes before the circles so that they cover its
  // end.
  Node& link = look.AddChild("Link").Span({-0.5f, 0.5f}, kCentre, {0, -12, 0, -12});
  kit::Shape(link, "", palette::kSand);
  paint.links.push_back(kit::Shape(link, "", palette::kLeaf));
  paint.links.back()->SetFill(Image::Fill::kHorizontal);
  paint.rings.push_back(kit::Icon(look, "shape/circle", kDiscSize));
  // This disc is 20 smaller than the one behind it, which leaves a ring 10 wide to take the
  // colour.
  kit::Icon(look, "shape/circle", kDiscSize - 20);
  return look;
}

void AddBees(Node& step, StreakSlate& slate) {
  Node& badge = step.AddChild("Bees");
  Node& bee = kit::Icon(badge, "icon/bee", 92);
  const auto times = kit::Label(badge, "×", 40).At(kCentre, {-32, -98}).Sized({60, 52});
  const auto amount = kit::Label(badge, "", 40).At(kCentre, {38, -98}).Sized({80, 52});
  kit::LabelWidget(times).Aligned(kRight);
  slate.amountOfBeesText = kit::LabelWidget(amount).Aligned(kLeft);

  // lit blends from grey and small to dark and large, while hop adds a passing swell. "Hop" ends
  // at the pose that "On" holds, so the change between them does not show.
  const auto pose = [&bee, times, amount](float lit, float hop) {
    bee.SetScale(Lerp(0.88f, 1.05f, lit) + 0.45f * hop);
    for (const auto& text : {times, amount})
      text->SetColor(Lerp(palette::kStone, palette::kInk, lit));
  };
  slate.BeeAnimator = badge.Add<Animator>()
                          .AddState("Off", {.pose = [pose](float) { pose(0, 0); }})
                          .AddState("Hop", {.seconds = 0.45f,
                                            .pose = [pose](float t) { pose(t, ease::Arch(t)); },
                                            .next = "On"})
                          .AddState("On", {.pose = [pose](float) { pose(1, 0); }})
                          .AddTransition("Off", "On", "instant", true)
                          .AddTransition("Off", "Hop", "active", true)
                          .AddTransition("On", "Off", "active", false);
}

StreakSlate& BuildStep(Node& grid, Node& marker) {
  Node& step = grid.AddChild("Step");
  auto& slate = step.Add<StreakSlate>();
  auto& paint = step.Add<StepPaint>();
  paint.marker = marker;
  slate.FirstBG = kit::Icon(step, "shape/circle_small", 64, palette::kLeaf);
  // The normal and the last look both register their link and ring with the same paint, so either
  // is coloured correctly when shown. The first look has neither.
  slate.NormalBG = AddDisc(step, paint);
  slate.LastBG = AddDisc(step, paint);

  const auto number = [&step] {
    return kit::Label(step, "", 32, palette::kStone).At(kCentre, {0, kNumberY}).Sized({80, 44});
  };
  slate.FirstText = number();
  slate.NormalText = number();
  // The last step has a flame in place of a number, so it is left out here and does not fade under
  // the marker.
  paint.numbers = {slate.FirstText, slate.NormalText};
  slate.LastText = kit::Icon(step, "icon/flame", 48).At(kCentre, {0, kNumberY});
  AddBees(step, slate);
  return slate;
}

Node& AddPin(Node& marker, Color color) {
  Node& pin = marker.AddChild("Pin").At(kCentre, {0, kNumberY + 4});
  kit::Icon(pin, "shape/triangle", 40, color).At(kCentre, {0, -28}).node().SetRotation(180);
  // Drawn after the triangle, the circle covers its base and leaves the tip showing below.
  kit::Icon(pin, "shape/circle_small", 62, color);
  return pin;
}

// A ladder that is too long for the card is scaled down.
void AddSteps(Node& card, StreakLadder& ladder) {
  Node& steps = card.AddChild("Steps").At(kCentre, {-14, -6});
  Node& row = steps.AddChild("Row").Sized(kCellSize);
  row.Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::kPreferred;
  // The scale goes on Steps, not on Row, so that the marker shrinks with the steps and stays over
  // them. A row 1060 wide gets 848 / 1060 = 0.8; one of up to 848 keeps 1. The lower bound of 1
  // avoids dividing by zero while the row is empty.
  kit::WhenResized(row, [&steps, &row] {
    steps.SetScale(std::min(1.f, kColumns * kCellSize.x / std::max(row.Size().x, 1.f)));
  });
  ladder.SlateGrid = row.Add<MirroredGrid>();
  ladder.SlateGrid->cellSize = ladder.SlateGrid_OriginalCellSize = kCellSize;
  ladder.SlateGrid->columns = ladder.SlateGrid_OriginalColumnRestrain = kColumns;

  Node& marker = steps.AddChild("Marker").Sized(kCellSize);
  ladder.MovingThingRT = marker;
  ladder.ThingNormalGO = AddPin(marker, palette::kLeaf);
  ladder.ThingLastGO = AddPin(marker, palette::kCoral);
  // The text hangs on the marker rather than on a pin, so one label serves both pins, and it comes
  // after them to be drawn on top.
  ladder.ThingText =
      kit::Label(marker, "", 36, kWhite).At(kCentre, {0, kNumberY + 4}).Sized({52, 48});
  ladder.ThingMoveTime = 0.45f;
  ladder.ThingMoveCurve = ease::InOut;
  ladder.ThingMoveCurve_Scale = {{0, 1}, {0.5f, 1.3f}, {1, 1}};

  ladder.SlatePool.parent = row;
  // The explicit return type matters: plain deduction would drop the reference and return the
  // slate by value.
  ladder.SlatePool.original = [&marker](Node& grid) -> auto& { return BuildStep(grid, marker); };
}

void AddTips(Node& card, StreakLadder& ladder) {
  // The three tips share one place and start hidden. Their parts line up in the order they are
  // added.
  const auto tip = [&card](const char* name) -> Node& {
    const auto row = kit::Row(card, 12).Named(name).At(kBottom, {0, 62}).Sized({860, 48}).Hidden();
    row->controlWidth = true;
    return row;
  };
  const auto words = [](Node& row, const char* text, Color color = palette::kSlate) {
    const auto label = kit::Label(row, text, 36, color);
    label->Set(&TextStyle::wraps, false);
    return label;
  };
  const auto picture = [](Node& row, const char* sprite) {
    // The row controls widths, so the picture states its preferred size through a LayoutElement.
    kit::Icon(row, sprite, 52).node().Add<LayoutElement>().SetPreferred({52, 52});
  };
  ladder.TipGO = tip("Tip");
  ladder.TipText = words(*ladder.TipGO, "");
  ladder.TipBeeAmountText = words(*ladder.TipGO, "", palette::kInk);
  picture(*ladder.TipGO, "icon/bee");

  ladder.MaxTipGO = tip("MaxTip");
  words(*ladder.MaxTipGO, "<STREAK_MAX>");

  ladder.BoosterActiveGO = tip("Booster");
  picture(*ladder.BoosterActiveGO, "icon/booster");
  words(*ladder.BoosterActiveGO, "<STREAK_BOOST>");
  ladder.TimeTipText = words(*ladder.BoosterActiveGO, "", palette::kCoral);
}

// Ladder must be StreakLadder or derive from it, since AddSteps and AddTips take that type. The
// result keeps the exact type for the caller.
template <class Ladder>
Ladder& AddLadder(Node& card) {
  auto& ladder = card.Add<Ladder>();
  AddSteps(card, ladder);
  AddTips(card, ladder);
  return ladder;
}

}  // namespace

StreakMarkerPanel& BuildStreakCard(Node& parent) {
  Node& card = kit::Card(parent, kCardSize).Named("Streak");
  kit::Label(card, "<STREAK_TITLE>", 52).At(kTop, {0, -60});
  return AddLadder<StreakMarkerPanel>(card);
}

Node& BuildStreakPopUp(Node& parent) {
  const kit::DialogFrame dialog =
      kit::Dialog(parent, "StreakPopUp", Layer::kStreak, "<STREAK_TITLE>", {kCardSize.x, 720});
  auto& popUp = dialog.root.Add<StreakPopUp>();
  popUp.AndroidBackClosable = true;
  popUp.UIAnimPanel = dialog.panel;
  kit::ButtonWidget(dialog.close).OnClick(popUp, &StreakPopUp::ClosePopUp);
  // Pivoted at the top, the ladder fills the card from 36 to 496 below its upper edge, which
  // leaves 224 of the 720 for the Play button.
  popUp.ladder = AddLadder<StreakLadder>(
      dialog.card.AddChild("Ladder").Pivoted(kTop).At(kTop, {0, -36}).Sized(kCardSize));

  Node& place = dialog.card.AddChild("PlayPlace").At(kBottom, {0, 132});
  popUp.ButtonAnimPanel = kit::PanelMotion(
      place, kit::Button(place, "Play", "<PLAY>").OnClick(popUp, &StreakPopUp::PlayClicked));
  return dialog.root;
}

}  // namespace quillet
