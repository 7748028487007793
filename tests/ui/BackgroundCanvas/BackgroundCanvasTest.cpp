/*
 * Checks that the canvas, the manager that picks the theme and a mirror of the canvas agree on
 * which picture is shown, at rest and in the middle of a fade. A test moves the manager on, fires
 * the scene change that the canvas listens for, and then lets a measured part of the fade go by
 * before it looks.
 */
#include "ui/BackgroundCanvas/BackgroundCanvas.h"

#include <gtest/gtest.h>

#include "foundation/events/GameFlowEvents.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/common/Background.h"
#include "support/EngineTest.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/BackgroundCanvas/BackgroundCanvasSettings.h"
#include "ui/BackgroundCanvas/FakeBackground.h"

namespace quillet {
namespace {

class BackgroundCanvasTest : public EngineTest {
 protected:
  // The members below are built before this body runs, so the canvas is already in the scene
  // during this second.
  BackgroundCanvasTest() { Wait(1); }

  const Sprite* Picture(size_t theme) const { return settings->backgrounds.at(theme).Background; }
  // The manager moves on first, so that whoever hears the event finds the new theme as the current
  // one.
  void EnterNextTheme() {
    themes.SetNextCanvas();
    GEvent_GF_SceneChange{.sceneName = "Game"}.FireEvent();
  }

  std::shared_ptr<BackgroundCanvasSettings> settings =
      Resources::Load<BackgroundCanvasSettings>(BackgroundCanvasManager::prefsPathFromResources);
  BackgroundCanvasManager& themes = *BackgroundCanvasManager::i();
  BackgroundCanvas& canvas =
      *Instantiate(BuildBackground, Scenes::Active()).Get<BackgroundCanvas>();
};

TEST_F(BackgroundCanvasTest, TheThemesGoRoundAndWithoutAnyThereIsAPlainOne) {
  for (const Background_Item& theme : settings->backgrounds) {
    ASSERT_TRUE(theme.Background);
    EXPECT_EQ(themes.GetCurrentTileColor(), theme.TileColor);
    themes.SetNextCanvas();
  }
  // One step for each theme has led back to the first.
  EXPECT_EQ(themes.GetCurrentBackgroundSprite(), Picture(0));

  // The manager works from this same settings object, so emptying it here leaves the manager
  // without a picture.
  settings->backgrounds.clear();
  canvas.ChangeBG();
  EXPECT_EQ(themes.GetCurrentBackgroundSprite(), nullptr);
  EXPECT_FALSE(canvas.isInTransition());
}

TEST_F(BackgroundCanvasTest, AChangeDuringAFadeWaitsItsTurnAndAMirrorShowsBoth) {
  auto& mirror = *Instantiate(BuildBackgroundMirror, Scenes::Active()).Get<FakeBackground>();
  EXPECT_EQ(mirror.currentBackground->GetSprite(), Picture(0));
  // The first round starts the fade to theme 1 and asks for theme 2 halfway through. The second
  // round asks for nothing: it finds the waiting fade, from 1 to 2, at its own halfway point.
  for (size_t theme : {1, 2}) {
    if (theme == 1) EnterNextTheme();
    Wait(canvas.transitionDuration / 2);
    if (theme == 1) EnterNextTheme();
    EXPECT_EQ(canvas.background->GetSprite(), Picture(theme - 1));
    EXPECT_TRUE(canvas.backgroundTransition->Running());
    EXPECT_TRUE(mirror.transitionBackground->Running());
    EXPECT_EQ(mirror.transitionBackground->GetSprite(), Picture(theme));
    EXPECT_NEAR(mirror.transitionCG->Alpha(), 0.5, 0.1);  // a frame or two behind, on a short fade
    Wait(canvas.transitionDuration / 2);
  }
  Wait(0.2);
  EXPECT_EQ(mirror.currentBackground->GetSprite(), Picture(2));
  EXPECT_FALSE(mirror.transitionBackground->Running());
}

TEST_F(BackgroundCanvasTest, ADestroyedCanvasNoLongerListens) {
  EnterNextTheme();
  canvas.node().Destroy();
  Frames(1);
  // The canvas is gone by now and `canvas` must not be used, but InTransition belongs to the class
  // and can still be read.
  EnterNextTheme();
  EXPECT_FALSE(*BackgroundCanvas::InTransition);
}

}  // namespace
}  // namespace quillet
