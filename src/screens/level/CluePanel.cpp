#include "screens/level/CluePanel.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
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
constexpr float kTailWidth = 36;  // where a longer tail crosses a cell, halfway along it
// Where a bubble beside the cell would hide another, a longer tail may hold it clear.
constexpr std::array kTailReaches{1.f, 2.f, 3.f};
// On a dense grid, where none of those finds a gap, the tail may reach as far as sets the bubble
// just beyond a cell in its way, such as one beside the word: up to this many of its lengths.
constexpr float kLongestReach = 8;
constexpr float kTailGap = 4;         // between the tail's tip and the cell
constexpr float kTailClearance = 32;  // from the tail to a side of the bubble, round its corner
constexpr float kBoardMargin = 8;
constexpr float kScreenInset = 16;   // and the board's margin, from a side of the screen
constexpr float kCellClearance = 4;  // between the bubble and a cell it stands beside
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
// cells, keeps to the board and the free space round it, and hides the fewest cells of the words
// still to find, blank or shown; it slides along that side into the gaps between cells. A cell of
// a word already found costs less, as the player is done with it. So it hides neither its word nor
// the header, the wheel or the buttons around the board. Where every spot at full size would hide
// a cell, it tries narrower and then smaller bubbles, and then tails long enough to set it past
// the cells beside the word. An outline in the bubble's colour rings the word's cells, as one cell
// may lie in two words. It leaves as soon as a popup opens, which would otherwise show beside it.
// Positions are in the panel's units, which are the tooltip's own once it has grown to its full
// size.
class BubblePlacement : public Component {
 public:
  Ref<UIDescriptionPanel> panel;
  Ref<Node> board;
  Ref<Node> header;
  Ref<Node> controls;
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
    Scene scene;
    for (const Ref<UILetter>& cell : *cells) scene.word.push_back(Within(frame, cell->node()));
    const std::vector<const UILetter*> open = CellsToFind(*panel->gridController);
    for (const Ref<Node>& cell : cells->front()->node().Parent()->Children()) {
      const auto* letter = cell->ActiveInHierarchy() ? cell->Get<UILetter>().Get() : nullptr;
      if (!letter || std::ranges::any_of(
                         *cells, [&](const Ref<UILetter>& own) { return own.Get() == letter; })) {
        continue;
      }
      const Rect rect = Within(frame, *cell);
      if (std::ranges::find(open, letter) == open.end()) {
        scene.settled.push_back(rect);
      } else {
        (letter->MyData.IsShown() ? scene.shown : scene.hidden).push_back(rect);
      }
    }
    scene.area = Room(frame);
    if (panel->tooltipText->GetText() != measured_) {
      measured_ = panel->tooltipText->GetText();
      layouts_ = Layouts();
      scene_.reset();
    }
    // The search is the costly part, and the board rarely moves while the clue shows.
    if (scene != scene_) {
      scene_ = scene;
      std::optional<std::pair<Spot, Cost>> best;
      for (const bool far : {false, true}) {
        for (const float scale : kBubbleScales) {
          for (const Vec2 layout : layouts_) Search(scene, layout, scale, far, best);
        }
        if (HidesNoOtherWord(best->second)) break;
      }
      spot_ = best->first;
    }
    const Vec2 anchor = (frame.ToWorld().Inverse() * node().ToWorld()).origin;
    panel->topBubbleRT->Sized(spot_.layout);
    Place(spot_, anchor);
    Ring(Around(scene.word), anchor);
  }

 private:
  enum class Side { kAbove, kBelow, kLeft, kRight };
  struct Spot {
    Side side = Side::kAbove;
    Vec2 tip;  // of the tail
    Rect bubble;
    Vec2 layout;  // the bubble's own size, before its scale
    float scale = 1;
    float reach = 1;  // of the tail, as a multiple of its own length
    Rect Tail() const {
      const float length = kTailHeight * scale * reach, width = kTailWidth * scale;
      switch (side) {
        case Side::kAbove:
          return {tip.x - width / 2, tip.y, width, length};
        case Side::kBelow:
          return {tip.x - width / 2, tip.y - length, width, length};
        case Side::kLeft:
          return {tip.x - length, tip.y - width / 2, length, width};
        case Side::kRight:
          return {tip.x, tip.y - width / 2, length, width};
      }
      return {};
    }
  };
  // What the bubble must find room among, in the panel's units.
  struct Scene {
    std::vector<Rect> word;
    std::vector<Rect> shown;    // of words still to find, with their letter shown
    std::vector<Rect> hidden;   // of words still to find, blank
    std::vector<Rect> settled;  // of found words alone, which the player is done with
    Rect area;
    bool operator==(const Scene&) const = default;
  };

  // The board, with the free space round it: up to the header, and to the screen's sides or, where
  // they stand beside the board, to the controls.
  Rect Room(const Node& frame) const {
    const Rect area = Within(frame, *board);
    const Rect content = Within(frame, *board->Parent());
    const Rect above = Within(frame, *header);
    const Rect beside = Within(frame, *controls);
    // Beside the controls, the board has nothing below it either.
    const bool aside = beside.x >= area.Max().x;
    const float right = aside ? beside.x : content.Max().x - kScreenInset;
    const float bottom = aside ? content.y + kScreenInset : area.y;
    return Rect::Between({content.x + kScreenInset, bottom},
                         {right, std::max(area.Max().y, above.y)});
  }

  static bool Across(Side side) { return side == Side::kAbove || side == Side::kBelow; }

  // The bubble beside `cell` on that side, beginning at `start` along it: its left edge above or
  // below the cell, its bottom edge beside it.
  static Spot At(const Rect& cell, Side side, float start, Vec2 layout, float scale,
                 float reach = 1) {
    const Vec2 size = layout * scale;
    const float tail = kTailHeight * scale * reach;
    switch (side) {
      case Side::kAbove: {
        const Vec2 tip{cell.Centre().x, cell.Max().y + kTailGap};
        return {side, tip, {start, tip.y + tail, size.x, size.y}, layout, scale, reach};
      }
      case Side::kBelow: {
        const Vec2 tip{cell.Centre().x, cell.y - kTailGap};
        return {side, tip, {start, tip.y - tail - size.y, size.x, size.y}, layout, scale, reach};
      }
      case Side::kLeft: {
        const Vec2 tip{cell.x - kTailGap, cell.Centre().y};
        return {side, tip, {tip.x - tail - size.x, start, size.x, size.y}, layout, scale, reach};
      }
      case Side::kRight: {
        const Vec2 tip{cell.Max().x + kTailGap, cell.Centre().y};
        return {side, tip, {tip.x + tail, start, size.x, size.y}, layout, scale, reach};
      }
    }
    return {};
  }

  // Where a bubble like `spot` may begin along its side: with the tail at a few fractions of its
  // edge, flush with the edges of the room, and flush with each cell in its way, so that it fills
  // a gap between cells exactly. The tail keeps clear of the bubble's corners; where the room can
  // hold the bubble, the bubble keeps to it.
  static std::vector<float> Starts(const Spot& spot, const Scene& scene) {
    const bool across = Across(spot.side);
    const auto low = [across](const Rect& rect) { return across ? rect.x : rect.y; };
    const auto high = [across](const Rect& rect) { return across ? rect.Max().x : rect.Max().y; };
    const auto aside = [across](const Rect& rect) {
      return across ? std::pair{rect.y, rect.Max().y} : std::pair{rect.x, rect.Max().x};
    };
    const float at = across ? spot.tip.x : spot.tip.y;
    const float length = across ? spot.bubble.width : spot.bubble.height;
    const float clearance = kTailClearance * spot.scale;
    const float least = at + clearance - length, most = at - clearance;
    const float first = low(scene.area) + kBoardMargin;
    const float last = high(scene.area) - kBoardMargin - length;
    std::vector<float> starts;
    const auto add = [&](float start) {
      start = std::clamp(start, least, most);
      if (last >= first) start = std::clamp(start, first, last);
      starts.push_back(start);
    };
    for (const float slide : {0.5f, 0.f, 1.f, 0.25f, 0.75f}) add(at - length * slide);
    add(first);
    add(last);
    const auto [bandLow, bandHigh] = aside(spot.bubble);
    for (const auto* cells : {&scene.word, &scene.shown, &scene.hidden, &scene.settled}) {
      for (const Rect& cell : *cells) {
        const auto [cellLow, cellHigh] = aside(cell);
        if (cellHigh <= bandLow || cellLow >= bandHigh) continue;
        if (high(cell) + kCellClearance <= most) add(high(cell) + kCellClearance);
        if (low(cell) - kCellClearance - length >= least) add(low(cell) - kCellClearance - length);
      }
    }
    return starts;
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
      // A word broken across lines would make the text shrink to fit.
      while ((std::ssize(layout.lines) > lines || layout.brokeAWord) &&
             room < kWidestBubble - insets) {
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
  static bool Crossed(const Rect& cell, const Scene& scene) {
    const std::vector<Rect>& word = scene.word;
    if (word.size() < 2) return false;
    const Vec2 step = word[1].Centre() - word[0].Centre();
    const bool across = std::abs(step.x) > std::abs(step.y);
    const auto next = [&](const Rect& other) {
      const Vec2 gap = other.Centre() - cell.Centre();
      const float along = across ? gap.x : gap.y, aside = across ? gap.y : gap.x;
      const float size = across ? cell.height : cell.width;
      return std::abs(along) < size / 2 && std::abs(aside) < size * 1.5f;
    };
    return std::ranges::any_of(scene.shown, next) || std::ranges::any_of(scene.hidden, next) ||
           std::ranges::any_of(scene.settled, next);
  }

  // What hides the word is worst, then what leaves the room, then each letter shown of a word
  // still to find, each blank cell, how much of them, each cell of a found word, then a tail on a
  // cell that a crossing word shares (the outline still tells the words apart), then a smaller
  // bubble, then a longer tail. The first cell, from above, with the bubble centred on it, wins a
  // tie.
  using Cost = std::tuple<std::ptrdiff_t, bool, std::ptrdiff_t, std::ptrdiff_t, float,
                          std::ptrdiff_t, bool, float, float, float>;

  static bool Overlap(const Rect& one, const Rect& other) {
    return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y &&
           other.y < one.Max().y;
  }

  // No cell of another word under it: none shown, blank or found.
  static bool HidesNoOtherWord(const Cost& cost) {
    return std::get<2>(cost) == 0 && std::get<3>(cost) == 0 && std::get<5>(cost) == 0;
  }

  // The tail's reaches that set the bubble flush with a cell in its way, just past it or just short
  // of it: each cell that lies ahead of the tip on that side, within the bubble's length of its
  // line. So the bubble fills a gap between rows or columns exactly.
  static std::vector<float> FarReaches(const Spot& near, const Scene& scene) {
    const bool across = Across(near.side);
    const float unit = kTailHeight * near.scale;
    const float length = across ? near.bubble.width : near.bubble.height;
    const float depth = across ? near.bubble.height : near.bubble.width;
    std::vector<float> reaches;
    const auto add = [&](float tail) {
      const float reach = tail / unit;
      if (reach > 1 && reach <= kLongestReach) reaches.push_back(reach);
    };
    for (const auto* cells : {&scene.shown, &scene.hidden, &scene.settled}) {
      for (const Rect& cell : *cells) {
        const Vec2 centre = cell.Centre();
        if (std::abs(across ? centre.x - near.tip.x : centre.y - near.tip.y) > length) continue;
        // How far ahead of the tip the cell begins and ends.
        std::pair<float, float> ahead;
        switch (near.side) {
          case Side::kAbove:
            ahead = {cell.y - near.tip.y, cell.Max().y - near.tip.y};
            break;
          case Side::kBelow:
            ahead = {near.tip.y - cell.Max().y, near.tip.y - cell.y};
            break;
          case Side::kLeft:
            ahead = {near.tip.x - cell.Max().x, near.tip.x - cell.x};
            break;
          case Side::kRight:
            ahead = {cell.x - near.tip.x, cell.Max().x - near.tip.x};
            break;
        }
        add(ahead.second + kCellClearance);
        add(ahead.first - kCellClearance - depth);
      }
    }
    std::ranges::sort(reaches);
    reaches.erase(std::ranges::unique(reaches).begin(), reaches.end());
    return reaches;
  }

  // Keeps in `best` the better of it and the best spot for a bubble of `layout` at `scale`; `far`
  // tries the long tails alone.
  static void Search(const Scene& scene, Vec2 layout, float scale, bool far,
                     std::optional<std::pair<Spot, Cost>>& best) {
    const auto covered = [](const Spot& spot, const std::vector<Rect>& cells) {
      const Rect tail = spot.Tail();
      return std::ranges::count_if(cells, [&](const Rect& cell) {
        return Overlap(spot.bubble, cell) || Overlap(tail, cell);
      });
    };
    const auto hiddenArea = [](const Rect& bubble, const std::vector<Rect>& cells) {
      float hidden = 0;
      for (const Rect& cell : cells) {
        if (!Overlap(bubble, cell)) continue;
        const Rect common = bubble.Intersection(cell);
        hidden += common.width * common.height / (cell.width * cell.height);
      }
      return hidden;
    };
    const Rect& area = scene.area;
    // Empty where the spot is plainly worse than `least`, which spares counting the other cells.
    const auto cost = [&](const Spot& spot, bool crossed,
                          const std::optional<Cost>& least) -> std::optional<Cost> {
      const Rect& bubble = spot.bubble;
      const float outside =
          std::max(0.f, bubble.Max().y - area.Max().y) + std::max(0.f, area.y - bubble.y) +
          std::max(0.f, bubble.Max().x - area.Max().x) + std::max(0.f, area.x - bubble.x);
      const auto own = covered(spot, scene.word);
      if (least &&
          std::pair{own, outside > 0} > std::pair{std::get<0>(*least), std::get<1>(*least)}) {
        return std::nullopt;
      }
      return Cost{own,
                  outside > 0,
                  covered(spot, scene.shown),
                  covered(spot, scene.hidden),
                  hiddenArea(bubble, scene.shown) + hiddenArea(bubble, scene.hidden),
                  covered(spot, scene.settled),
                  crossed,
                  -scale,
                  spot.reach,
                  outside};
    };
    const Rect& front = scene.word.front();
    const float centred = Starts(At(front, Side::kAbove, 0, layout, scale), scene).front();
    const Spot first = At(front, Side::kAbove, centred, layout, scale);
    if (const auto spent = cost(first, Crossed(front, scene), std::nullopt);
        !best || *spent < best->second) {
      best = {first, *spent};
    }
    for (const Rect& cell : scene.word) {
      const bool crossed = Crossed(cell, scene);
      for (Side side : {Side::kAbove, Side::kBelow, Side::kLeft, Side::kRight}) {
        const std::vector<float> reaches =
            far ? FarReaches(At(cell, side, 0, layout, scale), scene)
                : std::vector<float>(kTailReaches.begin(), kTailReaches.end());
        for (const float reach : reaches) {
          for (const float start : Starts(At(cell, side, 0, layout, scale, reach), scene)) {
            const Spot spot = At(cell, side, start, layout, scale, reach);
            if (const auto spent = cost(spot, crossed, best->second);
                spent && *spent < best->second) {
              best = {spot, *spent};
            }
          }
        }
      }
    }
  }

  void Place(const Spot& spot, Vec2 anchor) {
    aim->SetAnchoredPosition(spot.tip - anchor);
    static constexpr std::array kTurns{0.f, 180.f, 90.f, -90.f};  // from pointing down
    tail->SetRotation(kTurns[static_cast<size_t>(spot.side)]);
    tail->SetScale({spot.scale, spot.scale * spot.reach});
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
  std::optional<Scene> scene_;  // that `spot_` was found for
  Spot spot_;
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

void AddTooltip(UIDescriptionPanel& panel, const LevelFrame& frame) {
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
  placement.board = frame.board;
  placement.header = frame.header;
  placement.controls = frame.controls;
  placement.aim = aim;
  placement.tail = tail;
  placement.lift = lift;
  placement.outline = outline;
  placement.outlineFade = outline.Add<CanvasGroup>();
}

}  // namespace

std::vector<const UILetter*> CellsToFind(const UIGridPanelController& grid) {
  std::vector<const UILetter*> open;
  for (const WordData& word : GameFlow::i()->CurrentSession->Words()) {
    if (word.IsCompleted()) continue;
    if (const auto* cells = grid.GetWordUILetters(word.WordID())) {
      for (const Ref<UILetter>& cell : *cells) open.push_back(cell.Get());
    }
  }
  return open;
}

Node& BuildCluePanel(const LevelFrame& frame, UIGridPanelController* grid) {
  auto& panel = frame.effects.AddChild("Clue").Stretch().Add<UIDescriptionPanel>();
  panel.gridController = grid;
  AddFullPanel(panel);
  AddTooltip(panel, frame);
  return panel.node();
}

}  // namespace quillet
