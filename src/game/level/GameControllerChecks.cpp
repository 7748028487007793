// What may be shown at the start of a level, before it can be played.

#include <algorithm>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "game/level/PopUpWin.h"
#include "game/level/bees/BeesParticleManager.h"
#include "menus/tutorials/TutorialManager.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "meta/progression/PopUpNewLevel.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/shop/SpecialOfferManager.h"
#include "meta/streak/StreakManager.h"
#include "services/Notifications/NotificationController.h"
#include "services/RateCheck/RateCheckManager.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

constexpr float kFreeBeesShownFor = 1;

// The last level's popups, a chest that closed before the board came in, and the settings card
// after a change of language stay until the board is up behind them.
constexpr const char* kLastLevelsPopUps[] = {PopUp::WIN_ADV_POPUP, PopUp::SETTINGS_ADV_POPUP,
                                             PopUp::LEVEL_UP_ADV_POPUP, PopUp::CHEST_ADV_POPUP};

bool LastLevelsPopUpUp() {
  return std::ranges::any_of(kLastLevelsPopUps,
                             [](const char* name) { return PopUp::IsAdvancedPopUpActive(name); });
}

// Whether the words of the last level's win or rank card still show, as they leave ahead of the
// card's own landscape and dimmer.
bool LastLevelsWordsShow() {
  const auto shows = [](const Ref<CanvasGroup>& words) {
    return words && words->node().ActiveInHierarchy() && words->Alpha() > 0;
  };
  const Ref<PopUpWin> win = FindComponent<PopUpWin>(Search::kAll);
  const Ref<PopUpNewLevel> rank = FindComponent<PopUpNewLevel>(Search::kAll);
  return (win && shows(win->contentCG)) || (rank && shows(rank->contentCG));
}

bool TooEarlyForBees(int levelID) {
  return levelID > 0 && levelID < RemoteConfigManager::GamePlaySettings().BEES_NO_BEES_UNTIL_LEVEL;
}

// The bees that the win streak grants for this level, as far as it has room for them.
int FreeBeesOf(LevelSession& session) {
  int bees = 0;
  for (const RewardData& reward : session.ThisLevelStreak) {
    if (reward.Currency_Key == HintTypes::kBees) bees += reward.Amount;
  }
  return std::min<int>({bees, RemoteConfigManager::GamePlaySettings().BEES_USED_AT_START,
                        session.AmountOfWordsAceptingBees()});
}

void CheckTutorials(GCCheckParameters check) {
  if (TutorialManager* manager = TutorialManager::i()) return manager->CheckTutorials(check);
  check.Report(false);
}

}  // namespace

// An ad between two levels covers the whole screen, so what the last level left up goes under it at
// once: left to wait for the board, it would stand under the ad and come back over the new level.
void GameController::PutAwayTheLastLevelsPopUps() {
  for (const char* name : kLastLevelsPopUps) PopUp::PutAway(name);
}

// What the level shows first comes onto its board: the last level's popups leave onto it before
// the list begins, or the first card of this level would open over them. Where a card comes first,
// the board stays dimmed from the one to the next: left to fade out first, the popups showed the
// board bright for a moment before the card dimmed it again. The starter kit comes onto a dimmer
// already standing, once a still of them has faded away from it; the daily gift's cover is a
// still of the screen as it is, so the gift opens while they stand, and they go under its cover.
// It waits for their words to go first: held in the still, they lifted off with it over the new
// board, and stood half seen over it.
Routine GameController::RunCheckListOnTheBoard() {
  kitOnDimmer_ = false;
  giftOnDimmer_ = false;
  if (LastLevelsPopUpUp() && Fader()) {
    fCanvas->SetAlpha(1);
    const int level = currentSession()->Parameters().ID;
    if (StarterKitDue(level)) {
      kitOnDimmer_ = true;
      PopUpForegroundCanvas::HandOverToTheNextCard();
      PutAwayTheLastLevelsPopUps();
    } else if (DailyGiftDue(level)) {
      giftOnDimmer_ = true;
      co_await Until([] { return !LastLevelsWordsShow(); });
      StartRoutine(PutAwayUnderTheCover());
      RunCheckList(MakeCheckList());
      co_return;
    }
    co_await Until([] { return !LastLevelsPopUpUp(); });
  }
  RunCheckList(MakeCheckList());
}

Routine GameController::PutAwayUnderTheCover() {
  co_await Until([] { return PopUpForegroundCanvas::ShowsAStill() || !LastLevelsPopUpUp(); });
  PutAwayTheLastLevelsPopUps();
}

// The last level's popups leave their dimmer standing for the daily gift until the gift's own
// stands: lifting it sooner, they showed the board bright between the two.
bool GameController::DimmerHeldForTheGift() {
  GameController* level = i();
  if (!level || !level->giftOnDimmer_) return false;
  const Ref<DailyGiftPanelUI> gift = FindComponent<DailyGiftPanelUI>(Search::kAll);
  if (gift && gift->Dims()) level->giftOnDimmer_ = false;
  return level->giftOnDimmer_;
}

GCCheckList GameController::MakeCheckList() {
  const auto mine = [this](auto check) { return std::bind_front(check, this); };
  return {
      {"StarterKit", mine(&GameController::Check_StarterKit)},
      {"DailyGift", mine(&GameController::CheckDailyGift), {"StarterKit"}},
      {"Anim", mine(&GameController::EnterAnimation)},
      {"Level1Choice", mine(&GameController::Level1Choice)},
      {"SpecialOffer", mine(&GameController::CheckSpecialOfferPopup)},
      {"Rate", RateCheckManager::Check},
      {"Streak", mine(&GameController::Check_StreakPopUp)},
      {"Bees", mine(&GameController::StartingBeesCheck)},
      {"Tutorial", CheckTutorials},
      {"Notifications", mine(&GameController::CheckNotifications)},
  };
}

bool GameController::StarterKitDue(int levelID) {
  return !profile().Progression().Starter_Kit_Gotten &&
         levelID >= RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL;
}

void GameController::Check_StarterKit(GCCheckParameters check) {
  if (!StarterKitDue(check.LevelID)) return check.Report(false);
  profile().Progression().Starter_Kit_Gotten = true;
  AfterNext<GEvent_ChestPopUp_Closed>([this, check] { StartRoutine(AfterTheKitsCoins(check)); });
  ChestPopUp::SetChest_Normal(
      RewardData::Deserialize_Rewards(
          RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_REWARD),
      {.Title_Key = ChestPopUp::REWARD_TITLE_KEY_STARTER_KIT,
       .handleAndroidBack = true,
       .onDimmer = std::exchange(kitOnDimmer_, false),
       .overItsLandscape = true});
}

bool GameController::DailyGiftDue(int levelID) {
  return levelID > RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL &&
         DailyGiftManager::i() && DailyGiftManager::i()->isGiftReady();
}

// The kit's coins leave its chest as it closes, and land on their counter before the level goes
// on: a tutorial that came meanwhile dimmed the counter under them. A tutorial of this level waits
// for them itself, its own wait running while they fly: after them, the board stood bright for
// that wait with nothing on it before the tutorial dimmed it.
Routine GameController::AfterTheKitsCoins(GCCheckParameters check) {
  co_await NextFrame();
  if (!TutorialManager::ComesAt(check.LevelID)) {
    co_await Until([] { return !ParticleManager::CoinsInFlight(); });
  }
  check.Report(true);
}

void GameController::CheckDailyGift(GCCheckParameters check) {
  if (!DailyGiftDue(check.LevelID)) {
    giftOnDimmer_ = false;
    return check.Report(false);
  }
  SkipEnterAnim = false;
  // The gift comes out from under a cover, which hides the board coming in: so the gift stands
  // over the board, as the level's later popups do, not over the bare landscape.
  if (Fader()) fCanvas->SetAlpha(1);
  PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
  DailyGiftPanelUI::OnClosePopUp->AddWhileEnabled(this, [check] { check.Report(true); });
}

void GameController::EnterAnimation(GCCheckParameters check) {
  entering_ = true;
  if (!Fader()) return check.Report(true);
  if (!std::exchange(*SkipEnterAnim, false)) {
    if (LastLevelsPopUpUp()) {
      StartRoutine(ShowBehindPopUp(check));
    } else {
      StartRoutine(BoardShown() ? AfterTheLoadingScreen(check) : FadeIn(check));
    }
    return;
  }
  // An ad has just been shown. A board that already stands, as it does after an ad between levels,
  // stays: hidden for a frame, it would leave the bare landscape.
  if (BoardShown()) return check.Report(true);
  fCanvas->SetAlpha(0);
  StartRoutine(After(NextFrame(), [this, check] {
    fCanvas->SetAlpha(1);
    check.Report(true);
  }));
}

// A new landscape changes behind the board, never through it: a board that fades in waits for the
// change to end, so that the two fades are not seen at once.
Routine GameController::FadeIn(GCCheckParameters check) {
  co_await Seconds(entryWaitSeconds);
  co_await Until([] { return !*BackgroundCanvas::InTransition; });
  FadeLevel(1, entryFadeSeconds, 0, [check] { check.Report(true); });
}

// A popup of the last level still covers the screen: the board stands behind it at once, so that
// the popup leaves onto it, and the level goes on once it has gone. A new landscape goes on coming
// in behind the whole board; waiting for it would leave the popup over the bare landscape.
Routine GameController::ShowBehindPopUp(GCCheckParameters check) {
  fCanvas->SetAlpha(1);
  co_await Until([] { return !LastLevelsPopUpUp(); });
  check.Report(true);
}

// The board came in under the loading screen: what the level shows next waits for it to lift.
Routine GameController::AfterTheLoadingScreen(GCCheckParameters check) {
  co_await Until([] { return !LoadingScreenManager::isActive(); });
  check.Report(true);
}

void GameController::Level1Choice(GCCheckParameters check) {
  const bool answered = profile().Level1Choice != SmallPopupResponseEnum::None;
  if (check.LevelID != 1 || check.IsGameSceneStarted || answered) return check.Report(true);
  PopUp::ShowPopUp("Level1Choice", [self = Ref(this), check](PopUpResponse response) {
    if (!self) return;
    self->profile().Level1Choice = AsChoice(response);
    GameFlow::SaveThisFrame();
    GEvent_Game_Level1Choice{.Choice = AsChoice(response)}.FireEvent();
    check.Report(true);
  });
}

void GameController::CheckSpecialOfferPopup(GCCheckParameters check) {
  SpecialOfferManager::ShowSpecialOffer(
      check.LevelID, CurrencyManager::Owned(CurrencyManager::MONEY), /*isMarketCheck=*/false,
      [check](bool shown) { check.Report(shown); });
}

void GameController::Check_StreakPopUp(GCCheckParameters check) {
  const bool due = profile().Progression().Unlock_Streak && !currentSession()->StreakChecked;
  if (due) StreakManager::GiveStreakReward(/*AdvanceStreak=*/false);
  check.Report(due);
}

void GameController::StartingBeesCheck(GCCheckParameters check) {
  if (TooEarlyForBees(check.LevelID) || currentSession()->StartBeesLaunched)
    return check.Report(false);
  const int freeBees = FreeBeesOf(*currentSession());
  const auto launch = [this, check, freeBees] { check.Report(StartingBees(false, freeBees)); };

  const BeesParticleManager* bees = BeesParticleManager::i();
  const int shown = bees ? bees->GetAmountOfFreeBeesActive() : 0;
  if (shown >= freeBees) return launch();
  GEvent_Controller_FreeBees_Given{.amountOfFreeBees = freeBees - shown}.FireEvent();
  StartRoutine(After(Seconds(kFreeBeesShownFor), launch));
}

bool GameController::StartingBees(bool Force, int freeBees) {
  freeBees = std::max(freeBees, 0);  // a remote step that gives fewer than none gives none
  LevelSession& session = *currentSession();
  if (TooEarlyForBees(session.Parameters().ID)) return false;
  const int64_t owned = CurrencyManager::Owned(CurrencyManager::BEES);
  const int amount = static_cast<int>(std::min<int64_t>(
      freeBees + owned, RemoteConfigManager::GamePlaySettings().BEES_USED_AT_START));
  if (std::exchange(session.StartBeesLaunched, true) && !Force) return amount > 0;
  GameFlow::SaveThisFrame();

  const int launched = session.StartingBees(amount);
  if (launched > freeBees) {
    CurrencyManager::i()->RemoveCurrency_UpdateUIInstant(CurrencyManager::BEES,
                                                         launched - freeBees);
  }
  return launched > 0;
}

void GameController::CheckNotifications(GCCheckParameters check) {
  if (!NotificationController::IsStartNotificationClickedDisposed()) return check.Report(false);
  NotificationController::NotificatinActionFinished->AddWhileEnabled(
      this, [check] { check.Report(false); });
  NotificationController::FireNotificationStart();
}

}  // namespace quillet
