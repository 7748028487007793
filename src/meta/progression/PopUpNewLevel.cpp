#include "meta/progression/PopUpNewLevel.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/level/GameController.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/progression/PopUpNewLevel_Reward.h"
#include "meta/progression/ProgressionManager.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/Fade.h"

namespace quillet {
namespace {

// Seconds after the opening.
constexpr float kParticlesAt = 0.5f;
constexpr float kCloseAt = 3.5f;
constexpr float kCardLeaveSeconds = 0.2f;

bool RanksPayCoins() { return Profile::instance() && !UnlockIds::Prog().Unlock_Roulette; }

}  // namespace

void PopUpNewLevel_Inner::Initialize(int /*levelID*/, int rank) {
  RankText->SetText(std::to_string(rank));
}

void PopUpNewLevel_Inner_Unlock::Initialize(int levelID, int rank) {
  PopUpNewLevel_Inner::Initialize(levelID, rank);
  if (const auto* opened = *ProgressionManager::LastUnlocked) {
    ShowOnly(*Unlock);
    return Unlock->Initialize(*opened);
  }
  if (!Profile::instance()) return Trace::LogError("PopUp Inner Unlock: No encuentro GameFlow");
  const auto* next = ProgressionManager::NextUnlock();
  if (!next) return;
  PopUpNewLevel_Reward& drawer = RanksPayCoins() ? *NoRoulette : *NoUnlock;
  ShowOnly(drawer);
  drawer.Initialize(*next);
}

void PopUpNewLevel_Inner_Unlock::ShowOnly(PopUpNewLevel_Reward& drawer) {
  for (PopUpNewLevel_Reward* each : {NoUnlock, Unlock, NoRoulette}) {
    each->node().SetActive(each == &drawer);
  }
}

std::optional<float> PopUpNewLevel::SecondsBeforeRoulette() {
  if (!Profile::instance() || !UnlockIds::Prog().Unlock_Roulette) return std::nullopt;
  return ProgressionManager::HasUnlockToShow() ? 3 : 2;
}

void PopUpNewLevel::InitializePopUp() {
  if (myCG) myCG->SetAlpha(1);
  if (landscape) landscape->SetActive(true);
  if (contentCG) {
    contentCG->SetAlpha(1);
    contentCG->node().SetActive(true);
  }
  SoundSystem::Play("NextLevel");
  StartRoutine(ComeIn());
  BringInTheRanksLandscape();
  waitFor(kCloseAt, [this] { ClosePopUp(); });
  waitFor(kParticlesAt, [this] { _endGameParticles->SetActive(true); });
  if (RanksPayCoins()) waitFor(kCoinsAt, [this] { ShowTheRanksCoins(); });
  Initialize();
}

// Its waits count from the opening all the same.
Routine PopUpNewLevel::ComeIn() {
  if (PopUpForegroundCanvas::HoldsTheNextCard()) {
    _animator->Play("Hidden");
    if (contentCG) contentCG->SetAlpha(0);
    co_await Until([] { return !PopUpForegroundCanvas::HoldsTheNextCard(); });
    if (contentCG) contentCG->SetAlpha(1);
    MarkOpened();  // seen only now, so a tap meant for the last card must not land here
  }
  _animator->Play("Show");
}

// A new rank brings its landscape, which comes in here, behind the card. Left to the next level, it
// came in behind the board, where the old one stood beside it for a moment. It comes once the card
// stands alone: coming while the last card still went over this one, the old landscape was seen
// in the one and the new one coming in the other, both at once.
void PopUpNewLevel::BringInTheRanksLandscape() {
  landscapeDue_ = true;
  StartRoutine(BringInTheRanksLandscapeOnceAlone());
}

Routine PopUpNewLevel::BringInTheRanksLandscapeOnceAlone() {
  co_await Until([] { return !PopUpForegroundCanvas::ShowsAStill(); });
  ChangeTheLandscape();
}

void PopUpNewLevel::ChangeTheLandscape() {
  if (!std::exchange(landscapeDue_, false)) return;
  if (const Ref<BackgroundCanvas> background = FindComponent<BackgroundCanvas>()) {
    background->ChangeBG();
  }
}

void PopUpNewLevel::Initialize() {
  const bool withUnlock = ProgressionManager::HasUnlockToShow();
  WithUnlock->node().SetActive(withUnlock);
  NoUnlock->node().SetActive(!withUnlock);
  (withUnlock ? WithUnlock : NoUnlock)
      ->Initialize(GameController::LastIDLevel, Profile::instance()->CurrentRank());
}

void PopUpNewLevel::waitFor(float seconds, Action action) {
  StartRoutine(After(Seconds(seconds), std::move(action)));
}

// The level paid them, so that closing the game at any moment of this popup keeps them.
void PopUpNewLevel::ShowTheRanksCoins() {
  CurrencyManager::i()->ShowAdded(
      CurrencyManager::MONEY, RemoteConfigManager::ProgressionSettings().NEW_LEVEL_REWARD,
      {.AnimateParticles = true, .Particles_StartPoint = node().WorldPosition()});
}

void PopUpNewLevel::ContinueLevelClicked() {
  ClosePopUp();
  if (GameController* level = GameController::i()) level->Check_Roulette();
}

void PopUpNewLevel::ClosePopUp() {
  if (leaving_) return;
  GEvent_PopUpLevelUp_Closed{}.FireEvent("PopUpLevel Up: Closing");
  _endGameParticles->SetActive(false);
  ChangeTheLandscape();  // had the card gone before it stood alone
  const bool wheelComes = SecondsBeforeRoulette().has_value();
  if (!myCG || !(Scenes::Loading() || wheelComes)) {
    node().SetActive(false);
    return;
  }
  leaving_ = true;
  StopAllRoutines();  // its waits end with it, as if it had gone
  // The prize wheel comes in this frame, onto this popup's dimmer, which waits for it to take it
  // over. The card goes at once under a still of itself, which fades away before the wheel comes
  // in: cut away, it left the whole wheel in its place from one frame to the next.
  if (!Scenes::Loading()) {
    PopUpForegroundCanvas::HandOverToTheNextCard();
    if (contentCG) contentCG->node().SetActive(false);
    return;
  }
  StartRoutine(LeaveOntoTheNextScene());
}

bool PopUpNewLevel::HandOverTheDimmer() {
  if (!leaving_ || !node().ActiveInHierarchy()) return false;
  node().SetActive(false);
  return true;
}

// Going on has begun to bring the next level in behind the popup. The card goes at once, so that
// the tap is answered; its dimmer stays until the next board stands behind it, as gone at once it
// would leave the bare landscape to change alone.
Routine PopUpNewLevel::LeaveOntoTheNextScene() {
  co_await Until([] { return !*BackgroundCanvas::InTransition; });
  if (landscape) landscape->SetActive(false);  // the same landscape lies behind, bare
  // Its words are gone before its dimmer lifts off the board, rather than read through it.
  if (contentCG) co_await FadeGroup(contentCG, contentCG->Alpha(), 0, kCardLeaveSeconds);
  co_await GameController::LeaveOntoTheNextBoard(myCG);
  node().SetActive(false);
}

}  // namespace quillet
