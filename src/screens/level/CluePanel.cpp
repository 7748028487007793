#include "screens/level/CluePanel.h"

#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr Vec2 kBubbleSize{720, 160};
constexpr float kTailHeight = 36;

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

void AddTooltip(UIDescriptionPanel& panel) {
  Node& pointer = panel.node().AddChild("Tooltip").At(kBottomLeft).SetActive(false);
  kit::Picture(pointer, "shape/bubble_tail", palette::kInk).Pivoted(kBottom).At(kCentre, {0, 14});
  Node& bubble = pointer.AddChild("Lift").At(kCentre, {0, 14 + kTailHeight}).AddChild("Bubble");
  bubble.Pivoted(kBottomLeft).Sized(kBubbleSize);
  kit::Shape(bubble, "shape/rounded", palette::kInk)->SetBorderScale(0.6f);
  kit::Icon(bubble, "icon/wand", 96).At(kLeft, {70, 0});

  panel.tooltipGO = panel.tooltipTargetRT = pointer;
  panel.topBubbleRT = panel.topBubbleRT_maxWidth = bubble;
  panel.tooltipText = kit::Label(bubble, "", 46, kWhite).Stretch({130, 14, 28, 14});
  panel.tooltipAnimator = AddBubbleAnimator(pointer);
}

}  // namespace

Node& BuildCluePanel(Node& parent, UIGridPanelController* grid) {
  auto& panel = parent.AddChild("Clue").Stretch().Add<UIDescriptionPanel>();
  panel.gridController = grid;
  AddFullPanel(panel);
  AddTooltip(panel);
  return panel.node();
}

}  // namespace quillet
