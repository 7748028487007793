/*
 * Ties the level's banner space to its canvas, then builds two covers on the pause layer, both
 * switched off at first: a loading spinner and a pause card. Each belongs to a component on a
 * parent node of its own. The header must be filled beforehand, because the pause card is handed
 * the title text from there.
 */
#include "screens/level/LevelAds.h"

#include "Ads/AppMaximizedPausePanel.h"
#include "Ads/PausePanel.h"
#include "screens/common/BannerSpace.h"
#include "screens/kit/Kit.h"
#include "screens/level/LevelFrame.h"

namespace quillet {

namespace {

void AddReturnSpinner(Node& scene) {
  auto& panel = scene.AddChild("ReturnAd").Add<AppMaximizedPausePanel>();
  // Only the cover is switched off, so the component on the node above it is not switched off with
  // it.
  Node& cover = kit::FullScreenPopUp(panel.node(), "ReturnCover", Layer::kPause).SetActive(false);
  panel.PausePanel = cover;
  panel.iconLoading = kit::Icon(cover, "glyph/spinner", 170).At(kCentre, {0, 50});
  kit::Label(cover, "<LOADING>", 54, kWhite).At(kCentre, {0, -110});
}

void AddPausePanel(Node& scene, Text& levelTitle) {
  auto& panel = scene.AddChild("Pause").Add<PausePanel>();
  Node& screen = kit::ScreenCanvas(panel.node(), "PausePanel", Layer::kPause).SetActive(false);
  panel.MainPanel = screen;
  panel.originalLevelText = levelTitle;
  panel.BackgroundPanel = kit::Picture(screen, "").Stretch();
  panel.BackgroundPanel->SetFit(Image::Fit::kCover);
  kit::Dimmer(screen, palette::kDusk.WithAlpha(0.35f));

  Node& card = kit::Card(screen, {960, 760});
  kit::PopIn(card);
  kit::Ribbon(card, "<PAUSE_TITLE>", palette::kSky).At(kTop);
  panel.levelText = kit::Label(card, "", 76).Sized({700, 100}).At(kTop, {0, -170});
  Node& well = kit::Well(card, {600, 230}).At(kCentre, {0, 15});
  // This text covers -33 to 97 of the well's height and the caption below it -90 to -34, so the
  // two stay apart.
  panel.wordsText =
      kit::Label(well, "", 104, palette::kLeaf).Sized({540, 130}).At(kCentre, {0, 32});
  kit::Label(well, "<PAUSE_WORDS>", 40, palette::kSlate).Sized({540, 56}).At(kCentre, {0, -62});
  kit::Button(card, "Resume", "<PAUSE_RESUME>")
      .At(kBottom, {0, 150})
      .OnClick(panel, &PausePanel::ClosePausePanel);
}

}  // namespace

void BuildLevelAds(Node& scene, const LevelFrame& frame) {
  FitToBanner(frame.bannerSpace, frame.canvas);
  AddReturnSpinner(scene);
  // BuildLevelHeader gives the title this name, so the two must change together.
  AddPausePanel(scene, *frame.header.Find("LevelTitle")->Get<Text>());
}

}  // namespace quillet
