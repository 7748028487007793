#include "screens/level/CluePanel.h"

#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/board/UILetter.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr Vec2 kBubbleSize{720, 160};
constexpr float kTailHeight = 36;
constexpr float kTailGap = 4;         // between the tail's tip and the cell
constexpr float kTailClearance = 32;  // from the tail to a side of the bubble, round its corner
constexpr float kBoardMargin = 8;

// The rectangle of `node` in the units of `frame`.
Rect Within(const Node& frame, const Node& node) {
  return (frame.ToWorld().Inverse() * node.ToWorld()).Bounds(node.LocalRect());
}

// Hangs the bubble over the cell it points at, or under it where the board has more room there,
// and slides it sideways to keep it on the board. So it hides neither its cell nor the header, the
// wheel or the buttons around the board. Positions are in the panel's units, which are the
// tooltip's own once it has grown to its full size.
class BubblePlacement : public Component {
 public:
  Ref<UIDescriptionPanel> panel;
  Ref<Node> board;
  Ref<Node> tail;
  Ref<Node> lift;

  void LateUpdate() override {
    const auto* cells = panel->gridController
                            ? panel->gridController->GetWordUILetters(panel->LastWordID())
                            : nullptr;
    if (!cells || cells->empty()) return;
    const Node& frame = panel->node();
    const Rect cell = Within(frame, cells->front()->node());
    const Rect area = Within(frame, *board);
    const Vec2 anchor = (frame.ToWorld().Inverse() * node().ToWorld()).origin;
    Place(cell, area, anchor);
  }

 private:
  void Place(const Rect& cell, const Rect& area, Vec2 anchor) {
    const float reach = kTailGap + kTailHeight + kBubbleSize.y;
    const float roomAbove = area.Max().y - cell.Max().y;
    const float roomBelow = cell.y - area.y;
    const bool above = roomAbove >= reach || roomAbove >= roomBelow;
    const float edge = above ? cell.Max().y - anchor.y + kTailGap : cell.y - anchor.y - kTailGap;
    tail->SetAnchoredPosition({0, edge});
    tail->SetScale({1, above ? 1.f : -1.f});

    // Where the panel's own fitting has put the bubble, and where the board wants it.
    // The board comes first: at its edge, the tail may come close to the bubble's corner.
    const float left = anchor.x + panel->topBubbleRT->AnchoredPosition().x;
    float wanted =
        std::clamp(left, anchor.x + kTailClearance - kBubbleSize.x, anchor.x - kTailClearance);
    if (area.width >= kBubbleSize.x + 2 * kBoardMargin) {
      wanted =
          std::clamp(wanted, area.x + kBoardMargin, area.Max().x - kBoardMargin - kBubbleSize.x);
    }
    const float y = above ? edge + kTailHeight : edge - kTailHeight - kBubbleSize.y;
    lift->SetAnchoredPosition({wanted - left, y});
  }
};

void AddFullPanel(UIDescriptionPanel& panel) {
  const auto background = kit::Dimmer(panel.node(), kWhite.Shaded(0.6f)).Hidden();
  background->SetFit(Image::Fit::kCover, {0.5f, 0.4f});
  panel.background = background;
  panel.bgCG = background.node().Add<CanvasGroup>();

  Node& card = kit::Card(panel.node(), {900, 620}).Hidden();
  kit::Icon(card, "icon/wand", 180).At(kTop, {0, -20});
  panel.descPanel = card;
  panel.myCG = card.Add<CanvasGroup>();
  panel.word1Text = kit::Label(card, "", 62).Stretch({60, 130, 60, 230});
  kit::Button(card, "CloseClue", "<POPUP_OK>")
      .At(kBottom, {0, 130})
      .OnClick(panel, &UIDescriptionPanel::Close);
  panel.open_Scale_Curve = {{0, 0.7f}, {0.7f, 1.04f}, {1, 1}};
  panel.close_Scale_Curve = {{0, 0.85f}, {1, 1}};
}

Animator& AddBubbleAnimator(Node& pointer) {
  return pointer.Add<Animator>()
      .AddState("Hidden", {.pose = [&pointer](float) { pointer.SetScale(0); }})
      .AddState("Up", {.seconds = 0.3f,
                       .pose = [&pointer](float t) { pointer.SetScale(ease::Spring(t)); }})
      .AddState("Down", {.seconds = 0.2f,
                         .pose = [&pointer](float t) { pointer.SetScale(1 - ease::In(t)); }})
      .AddTransition("Hidden", "Up", "up", true)
      .AddTransition("Up", "Down", "up", false);
}

void AddTooltip(UIDescriptionPanel& panel, Node& board) {
  Node& pointer = panel.node().AddChild("Tooltip").At(kBottomLeft).SetActive(false);
  Node& tail =
      kit::Picture(pointer, "shape/bubble_tail", palette::kInk).Pivoted(kBottom).At(kCentre);
  Node& lift = pointer.AddChild("Lift").At(kCentre);
  Node& bubble = lift.AddChild("Bubble");
  bubble.Pivoted(kBottomLeft).Sized(kBubbleSize);
  kit::Shape(bubble, "shape/rounded", palette::kInk)->SetBorderScale(0.6f);
  kit::Icon(bubble, "icon/wand", 96).At(kLeft, {70, 0});

  panel.tooltipGO = panel.tooltipTargetRT = pointer;
  panel.topBubbleRT = panel.topBubbleRT_maxWidth = bubble;
  panel.tooltipText = kit::Label(bubble, "", 46, kWhite).Stretch({130, 14, 28, 14});
  panel.tooltipAnimator = AddBubbleAnimator(pointer);
  auto& placement = pointer.Add<BubblePlacement>();
  placement.panel = panel;
  placement.board = board;
  placement.tail = tail;
  placement.lift = lift;
}

}  // namespace

Node& BuildCluePanel(Node& parent, Node& board, UIGridPanelController* grid) {
  auto& panel = parent.AddChild("Clue").Stretch().Add<UIDescriptionPanel>();
  panel.gridController = grid;
  AddFullPanel(panel);
  AddTooltip(panel, board);
  return panel.node();
}

}  // namespace quillet
