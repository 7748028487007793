/*
 * Runs fades against a CanvasGroup and against covers, and compares alpha with the time that has
 * passed. The fixture puts the group, a disabler and a FadeCanvas on one content node above a
 * picture, and countEnd counts finished fades. AddCover supplies the fake variants, whose
 * background image gains alpha as the fade's own alpha falls.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/FadePopUp.h"
#include "ui/toolkit/FakeFadeCanvas.h"
#include "ui/toolkit/FakeFadePopUp.h"
#include "ui/toolkit/GraphicDisabler.h"

namespace quillet {
namespace {

class FadesTest : public EngineTest {
 protected:
  FadesTest() {
    fade.myCG = content.Add<CanvasGroup>();
    fade.disabler = content.Add<GraphicDisabler>();
  }
  template <class Fade>
  static Fade& AddCover(bool single = false) {
    // The node stays inactive until the fields are filled in, so the component is first activated
    // with its background and isSingleton in place.
    Node& node = Scenes::Active().AddChild("Fake").SetActive(false);
    auto& cover = node.Add<Fade>();
    cover.FakeBackground = node.AddChild("Cover").Add<Image>();
    if constexpr (requires { cover.isSingleton; }) cover.isSingleton = single;
    node.SetActive(true);
    return cover;
  }

  Node& content = Scenes::Active().AddChild("Content");
  Image& picture = content.AddChild("Picture").Add<Image>();
  FadeCanvas& fade = content.Add<FadeCanvas>();
  int ends = 0;
  Action countEnd = [this] { ++ends; };
};

TEST_F(FadesTest, AFadeCountsScaledTimeAndSwitchesHiddenGraphicsOff) {
  // From 1 to 0 in 1 second after a wait of 2: 2.5 seconds is half way, the second at scale 0 adds
  // nothing, and 0.6 more passes the end at 3.
  fade.WaitAndFadeTo(1, 0, 1, 2, countEnd);
  Wait(2.5);
  Time::SetScale(0);
  Wait(1);
  EXPECT_NEAR(fade.myCG->Alpha(), 0.5, 0.03);
  Time::SetScale(1);
  Wait(0.6);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(picture.Enabled());

  // With no length, the fade is complete before FadeTo returns, callback included.
  fade.FadeTo(0, 1, 0, countEnd);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(fade.myCG->Alpha(), 1);
  EXPECT_TRUE(picture.Enabled());
}

TEST_F(FadesTest, AFakeFadeRunsItsCoverTheOtherWay) {
  auto& fake = AddCover<FakeFadeCanvas>();
  Node& hidden = Scenes::Active().AddChild("Behind");
  fake.objetsToDisable = {hidden};
  fade.UseFakeInstead = fake;
  fade.SetAlpha(0.25);
  EXPECT_EQ(fake.FakeBackground->GetColor().a, 0.75);

  fade.FadeTo(1, 0, 0.5, countEnd);
  Wait(0.6);
  EXPECT_EQ(fake.GetAlpha(), 0);
  EXPECT_FALSE(hidden.ActiveSelf() || picture.Enabled());
  // The group keeps its alpha because the cover does the hiding.
  EXPECT_EQ(fade.myCG->Alpha(), 1);

  fade.FadeTo(0, 1, 0.5, countEnd);
  // Objects come back at the start of a fade in, while the cover still hides them.
  EXPECT_TRUE(hidden.ActiveSelf() && picture.Enabled());
  Wait(0.6);
  EXPECT_FALSE(fake.FakeBackground->node().ActiveSelf());
  EXPECT_EQ(ends, 2);
}

TEST_F(FadesTest, APopUpsCoverFollowsThatOfTheOneSceneCanvas) {
  auto& scene = AddCover<FakeFadeCanvas>(/*single=*/true);
  EXPECT_FALSE(AddCover<FakeFadeCanvas>(/*single=*/true).Alive());
  auto& popUp = AddCover<FakeFadePopUp>();
  popUp.myCG = fade.myCG;
  float cover = -1;
  popUp.FadeTo(0, 1, 1, /*fadeAfterCanvas=*/true, 1, [&](float alpha) { cover = alpha; });
  // The scene's cover waits 1 second and takes 1, so it is half way here. The pop-up stays at 0
  // until that is done.
  Wait(1.5);
  EXPECT_NEAR(scene.GetAlpha(), 0.5, 0.03);
  EXPECT_EQ(popUp.myCG->Alpha(), 0);
  Wait(1.6);
  EXPECT_EQ(popUp.myCG->Alpha(), 1);
  EXPECT_EQ(cover, 0);
}

TEST_F(FadesTest, AFadeEndsSilentlyWithItsNode) {
  auto& popUp = content.Add<FadePopUp>();
  popUp.myCG = fade.myCG;
  // The ends are clamped to 1 and 0. After the wait of 0.5, a quarter of the fade has run at 0.75
  // seconds, which gives 0.75.
  popUp.FadeTo(5, -5, 1, 0.5, countEnd);
  Wait(0.75);
  EXPECT_NEAR(popUp.myCG->Alpha(), 0.75, 0.03);
  content.SetActive(false).SetActive(true);
  Wait(2);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace quillet
