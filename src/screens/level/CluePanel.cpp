#include "screens/level/CluePanel.h"

#include <array>
#include <optional>

#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/board/UILetter.h"
#include "platform/ui/Text.h"
#include "screens/kit/Kit.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

constexpr float kWidestBubble = 720;
constexpr float kOneLineHeight = 120;  // the height of the icon, with a margin
// The clue may take up to this many lines, in a narrower bubble each, where a wider one would hide
// cells of another word.
constexpr int kMostLines = 4;
constexpr float kRoomStep = 1.06f;  // in looking for the narrowest room for a count of lines
constexpr float kTextSlack = 2;     // so that the text keeps to the lines it was measured in
constexpr float kUnbounded = 1e6f;
constexpr Insets kTextInsets{130, 14, 36, 14};  // the icon on the left
// Where no bubble of full size keeps clear of the cells, a smaller one may: the whole bubble
// shrinks, its type with it, down to a size that still reads at a glance.
constexpr std::array kBubbleScales{1.f, 0.9f, 0.8f, 0.7f};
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

// Hangs the bubble over, under or beside a cell of the word, wherever it covers none of the word's
// cells, stays on the board and hides the fewest other cells, and slides it along that side to keep
// it on the board. So it hides neither its word nor the header, the wheel or the buttons around the
// board. Where every spot at full size would hide a cell, it tries narrower and then smaller
// bubbles. An outline in the bubble's colour rings the word's cells, as one cell may lie in two
// words. It leaves as soon as a popup opens, which would otherwise show beside it. Positions are in
// the panel's units, which are the tooltip's own once it has grown to its full size.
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
    std::optional<std::pair<Spot, Cost>> best;
    if (panel->tooltipText->GetText() != measured_) {
      measured_ = panel->tooltipText->GetText();
      layouts_ = Layouts();
    }
    for (const float scale : kBubbleScales) {
      for (const Vec2 layout : layouts_) {
        auto found = Best(word, others, area, layout, scale);
        if (!best || found.second < best->second) best = std::move(found);
      }
    }
    panel->topBubbleRT->Sized(best->first.layout);
    Place(best->first, anchor);
    Ring(Around(word), anchor);
  }

 private:
  enum class Side { kAbove, kBelow, kLeft, kRight };
  struct Spot {
    Side side = Side::kAbove;
    Vec2 tip;  // of the tail
    Rect bubble;
    Vec2 layout;  // the bubble's own size, before its scale
    float scale = 1;
  };

  // Beside `cell` on that side, with the tail at `slide` of the way along the bubble's edge (0.5
  // centres it), and slid along that edge to keep on the board where it can.
  static Spot At(const Rect& cell, Side side, float slide, const Rect& area, Vec2 layout,
                 float scale) {
    const Vec2 size = layout * scale;
    const float tail = kTailHeight * scale, clearance = kTailClearance * scale;
    const auto along = [&](float at, float length, float least, float most) {
      float start = std::clamp(at - length * slide, at + clearance - length, at - clearance);
      if (most - least >= length + 2 * kBoardMargin) {
        start = std::clamp(start, least + kBoardMargin, most - kBoardMargin - length);
      }
      return start;
    };
    switch (side) {
      case Side::kAbove:
      case Side::kBelow: {
        const bool above = side == Side::kAbove;
        const Vec2 tip{cell.Centre().x, above ? cell.Max().y + kTailGap : cell.y - kTailGap};
        const float left = along(tip.x, size.x, area.x, area.Max().x);
        const float bottom = above ? tip.y + tail : tip.y - tail - size.y;
        return {side, tip, {left, bottom, size.x, size.y}, layout, scale};
      }
      case Side::kLeft:
      case Side::kRight: {
        const bool left = side == Side::kLeft;
        const Vec2 tip{left ? cell.x - kTailGap : cell.Max().x + kTailGap, cell.Centre().y};
        const float bottom = along(tip.y, size.y, area.y, area.Max().y);
        const float x = left ? tip.x - tail - size.x : tip.x + tail;
        return {side, tip, {x, bottom, size.x, size.y}, layout, scale};
      }
    }
    return {};
  }

  // The bubble's sizes for the clue on one line, and on each further count of lines: each as
  // narrow as that count allows, and none wider than the widest bubble.
  std::vector<Vec2> Layouts() const {
    const Text& text = *panel->tooltipText;
    const float insets = kTextInsets.left + kTextInsets.right;
    TextLayout layout;
    ShapeText(text.GetText(), text.Style(), layout);
    const float oneLine = MeasureText(kUnbounded, text.Style(), layout).x;
    std::vector<Vec2> sizes;
    for (int lines = 1; lines <= kMostLines; ++lines) {
      float room = std::min(oneLine / lines, kWidestBubble - insets);
      Vec2 extent = MeasureText(room, text.Style(), layout);
      while (std::ssize(layout.lines) > lines && room < kWidestBubble - insets) {
        room = std::min(room * kRoomStep, kWidestBubble - insets);
        extent = MeasureText(room, text.Style(), layout);
      }
      const Vec2 size{extent.x + insets + kTextSlack,
                      std::max(kOneLineHeight, extent.y + kTextInsets.top + kTextInsets.bottom)};
      if (sizes.empty() || size.x < sizes.back().x - 1) sizes.push_back(size);
    }
    return sizes;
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

  // What hides the word is worst, then what leaves the board, then each other cell hidden, then how
  // much of them, then a tail on a cell that a crossing word shares (the outline still tells the
  // words apart), then a smaller bubble. The first cell, from above, with the bubble centred on it,
  // wins a tie.
  using Cost = std::tuple<std::ptrdiff_t, bool, std::ptrdiff_t, float, bool, float, float>;

  // The best spot for a bubble of `layout` at `scale`, and what it costs.
  static std::pair<Spot, Cost> Best(const std::vector<Rect>& word, const std::vector<Rect>& others,
                                    const Rect& area, Vec2 layout, float scale) {
    const auto covered = [](const Rect& bubble, const std::vector<Rect>& cells) {
      return std::ranges::count_if(
          cells, [&bubble](const Rect& cell) { return !bubble.Intersection(cell).Empty(); });
    };
    const auto hiddenArea = [](const Rect& bubble, const std::vector<Rect>& cells) {
      float hidden = 0;
      for (const Rect& cell : cells) {
        const Rect common = bubble.Intersection(cell);
        if (!common.Empty()) hidden += common.width * common.height / (cell.width * cell.height);
      }
      return hidden;
    };
    const auto cost = [&](const Spot& spot, bool crossed) {
      const Rect& bubble = spot.bubble;
      const float outside =
          std::max(0.f, bubble.Max().y - area.Max().y) + std::max(0.f, area.y - bubble.y) +
          std::max(0.f, bubble.Max().x - area.Max().x) + std::max(0.f, area.x - bubble.x);
      return Cost{covered(bubble, word),
                  outside > 0,
                  covered(bubble, others),
                  hiddenArea(bubble, others),
                  crossed,
                  -scale,
                  outside};
    };
    Spot best = At(word.front(), Side::kAbove, 0.5f, area, layout, scale);
    Cost least = cost(best, Crossed(word.front(), word, others));
    for (const Rect& cell : word) {
      const bool crossed = Crossed(cell, word, others);
      for (Side side : {Side::kAbove, Side::kBelow, Side::kLeft, Side::kRight}) {
        for (float slide : {0.5f, 0.f, 1.f, 0.25f, 0.75f}) {
          const Spot spot = At(cell, side, slide, area, layout, scale);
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
    static constexpr std::array kTurns{0.f, 180.f, 90.f, -90.f};  // from pointing down
    tail->SetRotation(kTurns[static_cast<size_t>(spot.side)]);
    tail->SetScale(spot.scale);
    lift->SetScale(spot.scale);
    // The panel's own fitting has put the bubble's left edge this far from the anchor.
    const float fitted = panel->topBubbleRT->AnchoredPosition().x * spot.scale;
    lift->SetAnchoredPosition({spot.bubble.x - spot.tip.x - fitted, spot.bubble.y - spot.tip.y});
  }

  // It comes and goes with the bubble.
  void Ring(const Rect& word, Vec2 anchor) {
    outline->SetAnchoredPosition(word.Centre() - anchor);
    outline->SetSize(word.Size() + Vec2{2 * kOutlineOutset, 2 * kOutlineOutset});
    outlineFade->SetAlpha(std::clamp(aim->Scale().x, 0.f, 1.f));
  }

  std::string measured_;  // the clue that the layouts are for
  std::vector<Vec2> layouts_;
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
  bubble.Pivoted(kBottomLeft).Sized({kWidestBubble, kOneLineHeight});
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
