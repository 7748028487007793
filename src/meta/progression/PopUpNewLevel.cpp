#include "meta/progression/PopUpNewLevel.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/level/GameController.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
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
constexpr float kWayLeaveSeconds = 0.15f;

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

void PopUpNewLevel::HoldTheRanksCoins(int amount) {
  LetTheRanksCoinsThrough();
  ranksCoinsHeld_ = amount;
  CurrencyUI::HoldBack(CurrencyManager::MONEY, amount);
}

void PopUpNewLevel::LetTheRanksCoinsThrough() {
  CurrencyUI::LetThrough(CurrencyManager::MONEY, std::exchange(*ranksCoinsHeld_, 0));
}

void PopUpNewLevel::InitializePopUp() {
  if (myCG) myCG->SetAlpha(1);
  if (landscape) landscape->SetActive(true);
  if (landscapeCG) landscapeCG->SetAlpha(1);
  if (contentCG) {
    contentCG->SetAlpha(1);
    contentCG->node().SetActive(true);
  }
  if (wayCG) {
    wayCG->SetAlpha(1);
    wayCG->SetBlocksHits(true);
  }
  SoundSystem::Play("NextLevel");
  _animator->Play("Show");  // under the still of the last card, if one lifts, whose fade is its own
  BringInTheRanksLandscape();
  waitFor(kCloseAt, [this] { ClosePopUp(); });
  waitFor(kParticlesAt, [this] { _endGameParticles->SetActive(true); });
  if (RanksPayCoins()) waitFor(kCoinsAt, [this] { ShowTheRanksCoins(); });
  Initialize();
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
  LetTheRanksCoinsThrough();  // the flight holds them back in turn
  CurrencyManager::i()->ShowAdded(
      CurrencyManager::MONEY, RemoteConfigManager::ProgressionSettings().NEW_LEVEL_REWARD,
      {.AnimateParticles = true, .Particles_StartPoint = node().WorldPosition()});
}

void PopUpNewLevel::ContinueLevelClicked() {
  const bool wheelComes = SecondsBeforeRoulette().has_value();
  ClosePopUp();
  // Without the wheel, the close has led on already: leading on a second time asked for the next
  // level twice, and the second scene took the place of the first as this popup left onto it.
  if (!wheelComes) return;
  if (GameController* level = GameController::i()) level->Check_Roulette();
}

void PopUpNewLevel::ClosePopUp() {
  if (leaving_) return;
  LetTheRanksCoinsThrough();  // closed before they flew: the next count shows them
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
  // The tap is answered at once, though the card waits for the next board.
  if (wayCG) {
    wayCG->SetBlocksHits(false);  // a second tap falls on the dimmer
    StartRoutine(FadeGroup(wayCG, wayCG->Alpha(), 0, kWayLeaveSeconds));
  }
  StartRoutine(LeaveOntoTheNextScene());
}

bool PopUpNewLevel::HandOverTheDimmer() {
  if (!leaving_ || !node().ActiveInHierarchy()) return false;
  node().SetActive(false);
  return true;
}

// Going on has begun to bring the next level in behind the popup, which stays whole until the next
// board stands whole behind it, as the other cards do: gone at once, the dimmer would leave the
// bare landscape to change alone, and its words, gone as soon as the tap, faded over the new grid
// while its wheel was still empty. They and its copy of the landscape go first as it leaves.
Routine PopUpNewLevel::LeaveOntoTheNextScene() {
  co_await Until([] { return !*BackgroundCanvas::InTransition; });
  co_await GameController::LeaveOntoTheNextBoard(myCG, contentCG, landscapeCG);
  node().SetActive(false);
}

}  // namespace quillet
