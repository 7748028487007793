/*
 * Makes the pieces that several reward screens put together: the reward tile, the shine, the
 * entrance animator and the panel with a video button and a plain one. Each builder creates the
 * nodes and stores them in the fields of the component it serves, which then works on them without
 * searching the tree. Both buttons of the panel use the same claim row.
 */
#include "screens/rewards/RewardLooks.h"

#include "ui/toolkit/Bundle_Light_Spinner.h"

namespace quillet {
namespace {

// A caption, an amount and the currency's picture, side by side.
Node& AddClaimFace(Node& body, float size, Insets room, Ref<Text>& amount, Ref<Image>& picture) {
  // The row lays its children out in the order they are added, so caption, amount and picture must
  // be made in that order.
  const auto row = kit::Row(body, size / 4).Stretch(room);
  row->controlWidth = true;
  // Each hugs the gap between the two, so that where a long word or amount has to shrink, they
  // still stand a space apart.
  const auto word = [&](std::string text, Vec2 side) {
    const auto label = kit::Label(row, std::move(text), size, kWhite).Shadowed().Aligned(side);
    label->Set(&TextStyle::wraps, false);
    return label;
  };
  word("<CLAIM_AMOUNT>", kRight);  // its own key, as the words must stand before the amount
  amount = word("", kLeft);
  picture = kit::Icon(row, "icon/coin", size * 1.3f);
  // With its minimum equal to its preferred size, the picture keeps its full width, 72.8 for a
  // text size of 56, and only the words give way.
  picture->node()
      .Add<LayoutElement>()
      .SetMin(picture->node().Size())
      .SetPreferred(picture->node().Size());
  return row;
}

void AddVideoButton(RewardPanel& panel) {
  auto button = kit::Button(panel.node(), "WatchVideo", "")
                    .At(kTop, {0, -80})
                    .Sized({680, 160})
                    .OnClick(panel, &RewardPanel::RewardButtonClicked);
  // The claim row takes the place of the button's own label, so button.label must not be used
  // after this.
  button.WithIcon("glyph/video").label->node().Destroy();
  // The left inset of 140 clears the spinner, which covers 52 to 128.
  AddClaimFace(*button.body, 56, {140, 0, 36, 12}, panel.RewardAmountText,
               panel.CurrencyImage_Rewarded);
  panel.RewardedButton = button;
  panel.AdIconGO = panel.UINotLoading = button.icon->node();
  panel.UI_To_greyout = {button.face};
  panel.GreyColor = palette::kStone;

  Node& spinner = kit::Icon(*button.body, "glyph/spinner", 76).At(kLeft, {90, 6}).Hidden();
  auto& spin = spinner.Add<Bundle_Light_Spinner>();
  spin.BackLightRT = panel.UILoadingGO = spinner;
  spin.AnimDuration = 1;
}

}  // namespace

void FillSlate(RewardSlateView& slate, Node& tile) {
  kit::Shadow(tile);
  kit::Shape(tile, "shape/card", palette::kCream)->SetBorderScale(0.75f);
  const auto picture = [&tile] { return kit::Icon(tile, "", 164).At(kCentre, {0, 44}); };
  slate.myRewardImage = picture();
  // A second copy exactly over the first, so the shine runs on its own image and leaves the one
  // below alone.
  slate.myRewardImage_Shine = picture();
  slate.ShineAnim = ShineOver(*slate.myRewardImage_Shine);

  const auto pill =
      kit::Shape(tile, "shape/pill", palette::kInk).At(kBottom, {0, 62}).Sized({222, 80});
  slate.amountBackImage = pill;
  slate.myAmountText = kit::Label(pill, "", 60).Stretch({12, 0, 12, 0});
  slate.myAmountText->Set(&TextStyle::wraps, false);
  slate.myCG = slate.node().GetOrAdd<CanvasGroup>();
}

ShineAnimation ShineOver(Image& image, float seconds, float width) {
  image.SetShineWidth(width);
  return {.ShineImage = image, .Duration = seconds};
}

Animator& Entrance(Node& node, const std::string& boolean, Action arrived) {
  // An easing that dips below zero would otherwise mirror the node for a moment.
  const auto scale = [&node](float size) { node.SetScale(std::max(size, 0.f)); };
  const auto report = [arrived] {
    if (arrived) arrived();
  };
  return node.Add<Animator>()
      .AddState("Away", {.pose = [scale](float) { scale(0); }})
      .AddState("In", {.seconds = 0.28f,
                       .pose = [scale](float t) { scale(ease::Spring(t)); },
                       .events = {{1, report}}})
      .AddState(
          "Out",
          {.seconds = 0.15f, .pose = [scale](float t) { scale(1 - ease::In(t)); }, .next = "Away"})
      .AddTransition("Away", "In", boolean, true)
      .AddTransition("In", "Out", boolean, false);
}

kit::Widget<RewardPanel> BuildRewardPanel(Node& parent, std::string declineText) {
  Node& root = parent.AddChild("RewardPanel").Sized({640, 330});
  auto& panel = root.Add<RewardPanel>();
  AddVideoButton(panel);
  // The video button fills the top 160 of the 330 and this one the bottom 128, which leaves 42
  // between them.
  const auto plain = kit::Button(root, "Claim", std::move(declineText), palette::kSky)
                         .At(kBottom, {0, 64})
                         .Sized({500, 128})
                         .OnClick(panel, &RewardPanel::NormalClicked);
  plain.label->Set(&TextStyle::size, 46);
  panel.NormalButton = plain;
  // The button carries two faces, the decline text and a claim row, handed over as separate nodes
  // so that either can be hidden without the other.
  panel.Normal_Continue_GO = plain.label->node();
  panel.Normal_Claim_GO = AddClaimFace(*plain.body, 44, {30, 0, 30, 12}, panel.NormalAmountText,
                                       panel.CurrencyImage_Normal);
  return {root, panel};
}

}  // namespace quillet
