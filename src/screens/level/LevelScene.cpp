#include "screens/level/LevelScene.h"

#include "game/level/GameController.h"
#include "game/level/InGameUIController.h"
#include "game/level/wheel/LetterControlManager.h"
#include "screens/common/FlyingCoins.h"
#include "screens/kit/Kit.h"
#include "screens/level/Bees.h"
#include "screens/level/HiddenWords.h"
#include "screens/level/HintButtons.h"
#include "screens/level/LevelAds.h"
#include "screens/level/LevelFrame.h"
#include "screens/level/LevelHeader.h"
#include "screens/level/Wheel.h"
#include "screens/menus/DeveloperTools.h"
#include "screens/menus/Tutorials.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {
namespace {

// The win popup's curtain hides the board, which can go at once; the next board waits until that
// popup has faded out (its kFadeOutSeconds), so that only one of them fades at a time.
constexpr float kExitFadeSeconds = 0;
constexpr float kEntryWaitSeconds = 0.35f;
constexpr float kEntryFadeSeconds = 0.4f;

}  // namespace

void BuildLevelScene(Node& scene, BoardForm form) {
  // First, because the hint buttons rely on what it settles when it is enabled.
  FillLevelScene(scene, scene.AddChild("GameController").Add<GameController>(), form);
  BuildDeveloperTools(scene);
}

void FillLevelScene(Node& scene, GameController& controller, BoardForm form) {
  const LevelFrame frame = BuildLevelFrame(scene);

  controller.fCanvas = frame.canvas.Add<FadeCanvas>();
  controller.fCanvas->myCG = frame.canvas.Get<CanvasGroup>();
  controller.exitFadeSeconds = kExitFadeSeconds;
  controller.entryWaitSeconds = kEntryWaitSeconds;
  controller.entryFadeSeconds = kEntryFadeSeconds;
  controller.PlayerBlocker = kit::ScreenCanvas(scene, "PlayerBlocker", Layer::kBlocker);
  controller.PlayerBlocker->Add<HitArea>();
  controller.WinButton_Transform = frame.board;

  BuildWheel(frame).node().Add<CoinsRoundTheWheel>();
  BuildBoard(frame, form);
  BuildHintButtons(frame);
  BuildBees(frame);
  BuildHiddenWordsButton(frame, BuildLevelHeader(frame, controller));
  BuildLevelAds(scene, frame);
  BuildTutorials(scene, frame);
}

}  // namespace quillet
