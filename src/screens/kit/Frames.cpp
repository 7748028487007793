#include "screens/kit/Frames.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Animator.h"
#include "screens/common/BannerSpace.h"
#include "screens/kit/Ease.h"
#include "ui/toolkit/SafeAreaHelper.h"

namespace quillet::kit {
namespace {

// The close button's centre lies this far inside the card's top right corner, so that the rest of
// it stands out beyond the card's side.
constexpr Vec2 kCloseInset{34, 30};
constexpr float kCloseSize = 112;  // a round button's own
constexpr float kCloseOverhang = kCloseSize / 2 - kCloseInset.x;
// Air between the close button and the screen's side: a wide screen gets a wider margin, as the
// eye takes a card that runs from side to side for the screen itself.
constexpr float kSideGap = 40;
constexpr float kLandscapeSideGap = 120;
constexpr float kVerticalMargin = 150;  // room for the ribbon and the close button
constexpr float kCardDrop = 28;         // below the middle, as the ribbon stands out above

// A title's ribbon widens for a long title, and its card with it where the card is too narrow, so
// that the title keeps its size and the ribbon's tails keep clear of the close button.
class RibbonFit : public Component {
 public:
  static constexpr float kLeastWidth = 600;
  static constexpr float kTitleRoom = 100;  // the ribbon's padding and a little air
  // From a side of the card to the nearer end of the ribbon: the close button, the ribbon's tail
  // beyond its end, and a gap between them.
  static constexpr float kCloseRoom = 170;

  Ref<Text> title;
  Ref<Node> card;

  void LateUpdate() override {
    std::string shown = title->VisibleText();
    const float cardWidth = card->Size().x;
    if (shown == shown_ && cardWidth == cardWidth_) return;
    if (cardWidth != cardWidth_) designedWidth_ = cardWidth;  // its screen has sized it anew
    shown_ = std::move(shown);
    const float wanted = std::max(kLeastWidth, title->Measure(kHorizontal).preferred + kTitleRoom);
    cardWidth_ = std::max(designedWidth_, wanted + 2 * kCloseRoom);
    card->SetSize(kHorizontal, cardWidth_);
    node().SetSize(kHorizontal, wanted);
  }
  // The title and the card change only in frames, each of which fits the ribbon again.
  double IdleSeconds() const override {
    return title->VisibleText() == shown_ && card->Size().x == cardWidth_ ? Time::kForever : 0;
  }

 private:
  std::string shown_;
  float cardWidth_ = 0;
  float designedWidth_ = 0;
};

void KeepOnScreen(Node& card, Node& screen) {
  const Action fit = [&card, &screen] {
    const float side = kCloseOverhang + (Screen::IsLandscape() ? kLandscapeSideGap : kSideGap);
    const float vertical =
        Screen::IsLandscape() ? 2 * (kLandscapeHeaderRoom - kCardDrop) : kVerticalMargin;
    const Vec2 needed = card.Size() + Vec2{2 * side, vertical};
    card.SetScale(std::min({1.f, screen.Size().x / needed.x, screen.Size().y / needed.y}));
  };
  WhenResized(card, fit);
  WhenResized(screen, fit);
}

}  // namespace

Node& ScreenCanvas(Node& parent, std::string name, int layer, Canvas::Space space) {
  Node& root = parent.AddChild(std::move(name)).Stretch();
  root.Add<Canvas>(layer, space).FitToScreen();
  root.Add<CanvasGroup>();
  return root;
}

Node& SafeArea(Node& canvas) {
  Node& area = canvas.AddChild("SafeArea").Stretch();
  canvas.Add<SafeAreaHelper>();
  return area;
}

Widget<Image> Dimmer(Node& parent, Color color) {
  const auto dimmer = Shape(parent, "", color).Named("Dimmer");
  dimmer->SetHitTarget(true);
  return dimmer;
}

Node& FullScreenPopUp(Node& parent, std::string name, int layer) {
  Node& root = ScreenCanvas(parent, std::move(name), layer);
  Dimmer(root);
  AddBannerShade(root, palette::kDusk);
  return root;
}

FadePopUp& Fader(Node& node) {
  auto& fader = node.Add<FadePopUp>();
  fader.myCG = node.GetOrAdd<CanvasGroup>();
  return fader;
}

Template_Animation_UIPanel& PanelMotion(Node& faded, Node& content, PanelEntrance entrance) {
  using Panel = Template_Animation_UIPanel;
  auto& animator = faded.Add<Animator>();
  auto& panel = faded.Add<Panel>();
  panel._anim = animator;
  animator.realTime = true;

  const bool dimsFirst = entrance.opaque && entrance.dimmerSeconds > 0 && &content != &faded;
  CanvasGroup* card = dimsFirst ? &content.GetOrAdd<CanvasGroup>() : nullptr;
  const auto pose = [&group = faded.GetOrAdd<CanvasGroup>(), card, &content,
                     from = entrance.grownFrom](float alpha, float growth, bool cardShown = true) {
    group.SetAlpha(alpha);
    if (card) card->SetAlpha(cardShown ? 1 : 0);
    content.SetScale(Lerp(from, 1.f, growth));
  };
  const float dimming = dimsFirst ? entrance.dimmerSeconds : 0;
  const float cardFrom = dimming / (dimming + entrance.seconds);
  animator.AddState("Hidden", {.pose = [pose](float) { pose(0, 0); }})
      .AddState("In", {.seconds = dimming + entrance.seconds,
                       .pose =
                           [pose, entrance, cardFrom](float t) {
                             if (t < cardFrom) return pose(ease::Out(t / cardFrom), 0, false);
                             // Its area grows evenly: a spring would uncover most of it at once.
                             if (entrance.opaque) {
                               return pose(1, std::sqrt(ease::Within(t, cardFrom, 1)));
                             }
                             pose(entrance.soft ? ease::InOut(t) : ease::Out(t), ease::Spring(t));
                           },
                       .events = {{1, [&panel] { panel.Animator_FireInEnds(); }}},
                       .next = Panel::kShownState})
      .AddState(Panel::kShownState, {.pose = [pose](float) { pose(1, 1); }})
      .AddState("Out", {.seconds = 0.18f,
                        .pose = [pose](float t) { pose(1 - t, 1 - ease::In(t) / 2); },
                        .events = {{1, [&panel] { panel.Animator_FireOutEnds(); }}},
                        .next = "Hidden"})
      .AddTransition("Hidden", "In", Panel::kActive, true)
      .AddTransition(Panel::kShownState, "Out", Panel::kActive, false);
  return panel;
}

DialogFrame Dialog(Node& parent, std::string name, int layer, std::string title, Vec2 cardSize,
                   Color ribbon, PanelEntrance entrance) {
  Node& root = FullScreenPopUp(parent, std::move(name), layer);
  Node& content = root.AddChild("Content").Stretch();
  KeepAbove(*root.Find("BannerSpace"), content);
  Node& card = Card(content, cardSize).At(kCentre, {0, -kCardDrop});
  KeepOnScreen(card, content);
  const auto heading =
      Ribbon(card, std::move(title), ribbon).At(kTop, {0, -4}).Sized({RibbonFit::kLeastWidth, 128});
  auto& fit = heading.node().Add<RibbonFit>();
  fit.title = *heading;
  fit.card = card;
  const auto close = CloseButton(card).At(kTopRight, {-kCloseInset.x, -kCloseInset.y});
  return {root, card, *heading, close, PanelMotion(root, content, entrance)};
}

}  // namespace quillet::kit
