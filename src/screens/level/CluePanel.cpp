#include "screens/level/CluePanel.h"

#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/board/UILetter.h"
#include "screens/kit/Kit.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

constexpr Vec2 kBubbleSize{720, 160};  // at its widest, for two lines
// Narrower, for three lines: where the wide one would hide cells of another word.
constexpr Vec2 kNarrowBubbleSize{520, 210};
constexpr float kOneLineHeight = 120;
constexpr Insets kTextInsets{130, 14, 36, 14};  // the icon on the left
constexpr float kTailHeight = 36;
constexpr float kTailGap = 4;         // between the tail's tip and the cell
constexpr float kTailClearance = 32;  // from the tail to a side of the bubble, round its corner
constexpr float kBoardMargin = 8;
// Round the word's cells, so that a clue whose cell is shared with a crossing word names one word.
constexpr float kOutlineOutset = 10;

// The rectangle of `node` in the units of `frame`.
Rect Within(const Node& frame, const Node& node) {
  return (frame.ToWorld().Inverse() * node.ToWorld()).Bounds(node.LocalRect());
}

// The smallest rectangle that holds every one of `rects`.
Rect Around(const std::vector<Rect>& rects) {
  Vec2 least = rects.front().Min(), most = rects.front().Max();
  for (const Rect& rect : rects) {
    least = {std::min(least.x, rect.x), std::min(least.y, rect.y)};
    most = {std::max(most.x, rect.Max().x), std::max(most.y, rect.Max().y)};
  }
  return Rect::Between(least, most);
}

// Hangs the bubble over or under a cell of the word, wherever it covers none of the word's cells,
// stays on the board and hides the fewest other cells, and slides it sideways to keep it on the
// board. So it hides neither its word nor the header, the wheel or the buttons around the board.
// An outline in the bubble's colour rings the word's cells, as one cell may lie in two words.
// It leaves as soon as a popup opens, which would otherwise show beside it. Positions are in the
// panel's units, which are the tooltip's own once it has grown to its full size.
class BubblePlacement : public Component {
 public:
  Ref<UIDescriptionPanel> panel;
  Ref<Node> board;
  Ref<Node> aim;  // at the tip of the tail, and what grows and shrinks
  Ref<Node> tail;
  Ref<Node> lift;
  Ref<Node> outline;
  Ref<CanvasGroup> outlineFade;

  void OnEnabled() override { leaving_ = false; }

  void LateUpdate() override {
    if (PopUp::IsAnyPopUpActive()) {
      if (!leaving_) panel->Close();
      leaving_ = true;
      return;
    }
    const auto* cells = panel->gridController
                            ? panel->gridController->GetWordUILetters(panel->LastWordID())
                            : nullptr;
    if (!cells || cells->empty()) return;
    const Node& frame = panel->node();
    std::vector<Rect> word;
    for (const Ref<UILetter>& cell : *cells) word.push_back(Within(frame, cell->node()));
    std::vector<Rect> others;
    for (const Ref<Node>& cell : cells->front()->node().Parent()->Children()) {
      const bool ours = std::ranges::any_of(
          *cells, [&cell](const Ref<UILetter>& own) { return &own->node() == cell.Get(); });
      if (!ours && cell->ActiveInHierarchy() && cell->Get<UILetter>()) {
        others.push_back(Within(frame, *cell));
      }
    }
    const Vec2 anchor = (frame.ToWorld().Inverse() * node().ToWorld()).origin;
    const Rect area = Within(frame, *board);
    const Vec2 fitted = FittedSize();
    auto [spot, cost] = Best(word, others, area, fitted);
    if (fitted.x > kNarrowBubbleSize.x) {
      if (auto narrow = Best(word, others, area, kNarrowBubbleSize); narrow.second < cost) {
        spot = narrow.first;
      }
    }
    panel->topBubbleRT->Sized(spot.bubble.Size());
    Place(spot, anchor);
    Ring(Around(word), anchor);
  }

 private:
  struct Spot {
    bool above = true;
    Vec2 tip;  // of the tail
    Rect bubble;
  };

  // Over or under `cell`, with the tail at `slide` of the way along the bubble (0.5 centres it).
  static Spot At(const Rect& cell, bool above, float slide, const Rect& area, Vec2 size) {
    const float tipY = above ? cell.Max().y + kTailGap : cell.y - kTailGap;
    const float x = cell.Centre().x;
    float left = std::clamp(x - size.x * slide, x + kTailClearance - size.x, x - kTailClearance);
    if (area.width >= size.x + 2 * kBoardMargin) {
      left = std::clamp(left, area.x + kBoardMargin, area.Max().x - kBoardMargin - size.x);
    }
    const float bottom = above ? tipY + kTailHeight : tipY - kTailHeight - size.y;
    return {above, {x, tipY}, {left, bottom, size.x, size.y}};
  }

  // As wide as the clue on one line, up to two lines at the widest.
  Vec2 FittedSize() const {
    const float width =
        panel->tooltipText->Measure(kHorizontal).preferred + kTextInsets.left + kTextInsets.right;
    if (width <= kBubbleSize.x) return {width, kOneLineHeight};
    return kBubbleSize;
  }

  // Whether `cell` of the word is also a cell of a crossing word: another word's cell lies next to
  // it, across the word's own direction.
  static bool Crossed(const Rect& cell, const std::vector<Rect>& word,
                      const std::vector<Rect>& others) {
    if (word.size() < 2) return false;
    const Vec2 step = word[1].Centre() - word[0].Centre();
    const bool across = std::abs(step.x) > std::abs(step.y);
    return std::ranges::any_of(others, [&](const Rect& other) {
      const Vec2 gap = other.Centre() - cell.Centre();
      const float along = across ? gap.x : gap.y, aside = across ? gap.y : gap.x;
      const float size = across ? cell.height : cell.width;
      return std::abs(along) < size / 2 && std::abs(aside) < size * 1.5f;
    });
  }

  // Over or under one of the word's cells: what hides the word is worst, then what leaves the
  // board, then a cell that a crossing word shares, which would leave the clue's word in doubt,
  // then each other cell hidden. The first cell, from above, with the bubble centred on it, wins a
  // tie.
  using Cost = std::tuple<std::ptrdiff_t, bool, bool, std::ptrdiff_t, float>;

  // The best spot for a bubble of `size`, and what it costs.
  static std::pair<Spot, Cost> Best(const std::vector<Rect>& word, const std::vector<Rect>& others,
                                    const Rect& area, Vec2 size) {
    const auto covered = [](const Rect& bubble, const std::vector<Rect>& cells) {
      return std::ranges::count_if(
          cells, [&bubble](const Rect& cell) { return !bubble.Intersection(cell).Empty(); });
    };
    const auto cost = [&](const Spot& spot, bool crossed) {
      const float outside =
          std::max(0.f, spot.bubble.Max().y - area.Max().y) + std::max(0.f, area.y - spot.bubble.y);
      return Cost{covered(spot.bubble, word), outside > 0, crossed, covered(spot.bubble, others),
                  outside};
    };
    Spot best = At(word.front(), true, 0.5f, area, size);
    Cost least = cost(best, Crossed(word.front(), word, others));
    for (const Rect& cell : word) {
      const bool crossed = Crossed(cell, word, others);
      for (bool above : {true, false}) {
        for (float slide : {0.5f, 0.f, 1.f}) {
          const Spot spot = At(cell, above, slide, area, size);
          if (const auto spent = cost(spot, crossed); spent < least) {
            best = spot;
            least = spent;
          }
        }
      }
    }
    return {best, least};
  }

  void Place(const Spot& spot, Vec2 anchor) {
    aim->SetAnchoredPosition(spot.tip - anchor);
    tail->SetScale({1, spot.above ? 1.f : -1.f});
    // The panel's own fitting has put the bubble's left edge this far from the anchor.
    const float fitted = panel->topBubbleRT->AnchoredPosition().x;
    const float y = spot.above ? kTailHeight : -kTailHeight - spot.bubble.height;
    lift->SetAnchoredPosition({spot.bubble.x - spot.tip.x - fitted, y});
  }

  // It comes and goes with the bubble.
  void Ring(const Rect& word, Vec2 anchor) {
    outline->SetAnchoredPosition(word.Centre() - anchor);
    outline->SetSize(word.Size() + Vec2{2 * kOutlineOutset, 2 * kOutlineOutset});
    outlineFade->SetAlpha(std::clamp(aim->Scale().x, 0.f, 1.f));
  }

  bool leaving_ = false;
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

// On the pointer, growing the bubble from the tip of its tail.
Animator& AddBubbleAnimator(Node& pointer, Node& aim) {
  return pointer.Add<Animator>()
      .AddState("Hidden", {.pose = [&aim](float) { aim.SetScale(0); }})
      .AddState("Up", {.seconds = 0.3f, .pose = [&aim](float t) { aim.SetScale(ease::Spring(t)); }})
      .AddState("Down",
                {.seconds = 0.2f, .pose = [&aim](float t) { aim.SetScale(1 - ease::In(t)); }})
      .AddTransition("Hidden", "Up", "up", true)
      .AddTransition("Up", "Down", "up", false);
}

void AddTooltip(UIDescriptionPanel& panel, Node& board) {
  Node& pointer = panel.node().AddChild("Tooltip").At(kBottomLeft).SetActive(false);
  Node& outline = pointer.AddChild("WordOutline").At(kCentre);
  kit::Shape(outline, "shape/frame", palette::kInk);
  Node& aim = pointer.AddChild("Aim").At(kCentre);
  Node& tail = kit::Picture(aim, "shape/bubble_tail", palette::kInk).Pivoted(kBottom).At(kCentre);
  Node& lift = aim.AddChild("Lift").At(kCentre);
  Node& bubble = lift.AddChild("Bubble");
  bubble.Pivoted(kBottomLeft).Sized(kBubbleSize);
  kit::Shape(bubble, "shape/rounded", palette::kInk)->SetBorderScale(0.6f);
  kit::Icon(bubble, "icon/wand", 96).At(kLeft, {70, 0});

  panel.tooltipGO = panel.tooltipTargetRT = pointer;
  panel.topBubbleRT = panel.topBubbleRT_maxWidth = bubble;
  panel.tooltipText = kit::Label(bubble, "", 46, kWhite).Stretch(kTextInsets);
  panel.tooltipAnimator = AddBubbleAnimator(pointer, aim);
  auto& placement = pointer.Add<BubblePlacement>();
  placement.panel = panel;
  placement.board = board;
  placement.aim = aim;
  placement.tail = tail;
  placement.lift = lift;
  placement.outline = outline;
  placement.outlineFade = outline.Add<CanvasGroup>();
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
