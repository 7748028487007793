#include "game/level/GameController.h"

#include "Ads/AdManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/DataEvents.h"
#include "foundation/events/LetterEvents.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/level/LevelSession.h"
#include "game/level/board/UILetter.h"
#include "game/level/hints/HintKinds.h"
#include "game/level/wheel/LetterControlManager.h"
#include "game/level/wheel/SingleLetter.h"
#include "menus/tutorials/TutorialManager.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/Fade.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

constexpr float kPraiseDelay = 0.5f;
constexpr float kLeaveOntoBoardSeconds = 0.35f;  // as the win popup leaves onto the next level
// Shares of that leave: the popup's words go first, and its own copy of the landscape lifts off the
// board quickly as they are all but gone, so that they are hardly seen over it. Lifting any later,
// it left the landscape bare for a moment between the two.
constexpr float kWordsShareOfTheLeave = 0.3f;
constexpr float kLandscapeLiftsFrom = 0.22f;
constexpr float kLandscapeShareOfTheLeave = 0.12f;

float WordsLeft(float progress) { return 1 - Clamp01(progress / kWordsShareOfTheLeave); }

float LandscapeLeft(float progress) {
  return 1 - Clamp01((progress - kLandscapeLiftsFrom) / kLandscapeShareOfTheLeave);
}

// A card of the last level that pays coins as it goes, and whose coins still fly to their counter.
bool TheLastLevelsCoinsFly() {
  const bool paying = PopUp::IsAdvancedPopUpActive(PopUp::CHEST_ADV_POPUP) ||
                      PopUp::IsAdvancedPopUpActive(PopUp::LEVEL_UP_ADV_POPUP);
  return paying && ParticleManager::CoinsInFlight() && Time::Scale() > 0;
}

}  // namespace

void GameController::OnCreated() {
  GameController_Template::OnCreated();
  Initialized = false;
  // Under the loading screen the board stands at once, whole, so that the screen lifts onto it;
  // a new landscape that is still coming in does so behind it.
  if (Fader()) fCanvas->SetAlpha(LoadingScreenManager::Covering() ? 1.f : 0.f);
}

void GameController::OnEnabled() {
  GameController_Template::OnEnabled();
  GEvent_Letter_OnUp::RegisterWhileEnabled(this, &GameController::Letter_OnUp_Listener);
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this,
                                                  &GameController::Data_OnWordCorrect_Listener);
  GEvent_Data_OnLetterStatusChanged::RegisterWhileEnabled(
      this, &GameController::LetterStatusChanged_listener);
  GEVent_Not_NotificationClicked::RegisterWhileEnabled(
      this, &GameController::NotificationClickedListener);
  GEvent_PopUpWin_ParticleFinish::RegisterWhileEnabled(
      this, &GameController::PopUpWin_ParticleFinish_listener);
  if (!currentSession()) return;
  // A resumed level reads both flags back, so a kill must find them as a quit leaves them.
  currentSession()->ResolveWandActive();
  GameFlow::SaveThisFrame();
}

void GameController::OnStart() {
  profile().SetUnlockTileAnimation(-1);
  StartRoutine(StartAfterAds());
}

FadeCanvas* GameController::Fader() {
  if (!fCanvas) fCanvas = FadeCanvas::i();
  return fCanvas;
}

bool GameController::BoardShown() {
  return !Fader() || (fCanvas->myCG && fCanvas->myCG->Alpha() >= 1);
}

bool GameController::NextSceneIsUp() {
  if (Scenes::Loading()) return false;
  GameController* level = i();
  return !level || level->BoardShown();
}

bool GameController::BoardComesNext() {
  if (NextSceneIsUp()) return false;
  if (Scenes::Loading()) return true;
  const GameController* level = i();
  return level && (level->isLevelFinished || !level->entering_);
}

bool GameController::NextSceneIsWhole() {
  if (!NextSceneIsUp()) return false;
  const GameController* level = i();
  if (!level) return true;
  const Ref<LetterControlManager> wheel = FindComponent<LetterControlManager>();
  return !wheel || wheel->Opened() || Time::Scale() <= 0;
}

// Leaving sooner, the popup would show the bare landscape between the two screens, and leaving as
// the board came, an empty wheel. Its words go in the first part of the fade, while its dimmer
// still darkens the board and its own landscape, if it has one, still hides it: fading as one with
// either, they stood half seen over the board as it came up, and read through it.
Routine GameController::LeaveOntoTheNextBoard(Ref<CanvasGroup> looks, Ref<CanvasGroup> words,
                                              Ref<CanvasGroup> landscape) {
  co_await Until([] { return NextSceneIsWhole(); });
  const float wordsFrom = words ? words->Alpha() : 0;
  const auto leave = [&](float progress) {
    if (words) words->SetAlpha(wordsFrom * WordsLeft(progress));
    if (landscape) landscape->SetAlpha(LandscapeLeft(progress));
  };
  // Where the level's tutorial or its daily gift dims the board next, the board stays dimmed for
  // it and only the popup's words and landscape go; then its dimmer gives way to one alike, in the
  // same frame, as the two together darkened the board twice.
  const bool tutorialNext = TutorialManager::TutorialComesNext();
  if (tutorialNext || DimmerHeldForTheGift()) {
    const float share =
        landscape ? kLandscapeLiftsFrom + kLandscapeShareOfTheLeave : kWordsShareOfTheLeave;
    co_await Tween(kLeaveOntoBoardSeconds * share,
                   [&](float progress) { leave(progress * share); });
    if (tutorialNext) {
      TutorialManager::DimTheBoardUntilItsTutorial();
    } else {
      co_await Until([] { return !DimmerHeldForTheGift(); });
    }
    if (looks) looks->SetAlpha(0);
    co_return;
  }
  co_await Tween(kLeaveOntoBoardSeconds, [&](float progress) {
    if (looks) looks->SetAlpha(1 - progress * progress);
    leave(progress);
  });
}

// Shows the level, or with 0 hides it.
void GameController::FadeLevel(float to, float seconds, float wait, Action after) {
  if (!Fader()) return CallOnce(after);
  if (wait <= 0) return fCanvas->FadeTo(1 - to, to, seconds, std::move(after));
  fCanvas->WaitAndFadeTo(1 - to, to, seconds, wait, std::move(after));
}

Action GameController::Once(Action action) {
  return [slot = std::make_shared<Action>(std::move(action))] { CallOnce(*slot); };
}

// An ad between levels comes once the coins that the last level's card paid have landed: coming as
// the level started, it faded in over the prize wheel's open chest while its counter still counted.
Routine GameController::StartAfterAds() {
  const bool afterSplash = *AdManager::CURRENT_SCENE == AdManager::ADCHECK_SPLASH;
  if (!afterSplash && TheLastLevelsCoinsFly()) {
    co_await Until([] { return !TheLastLevelsCoinsFly(); });
  }
  const bool adShown =
      AdManager::AdCheck_SetScene(AdManager::ADCHECK_GAMEPLAY, /*showAfterLoad=*/!afterSplash)
          .Shown;
  if (afterSplash && LoadingScreenManager::WaitInterstitial()) {
    co_await Until([] {
      return !LoadingScreenManager::WaitInterstitial() && !LoadingScreenManager::WaitingOthers;
    });
  } else if (adShown) {
    SkipEnterAnim = true;
    adComing_ = true;
    while (AdManager::MinimizedForAd) co_await NextFrame();
  }
  adComing_ = false;
  StartMe();
}

// The ad takes the focus as it covers the screen. What the last level left up goes then, and not
// before, which would leave the bare landscape for a frame; and the board stands under the ad, so
// that the ad gives way onto it.
void GameController::OnFocus(bool focused) {
  if (focused || !adComing_) return;
  PutAwayTheLastLevelsPopUps();
  if (Fader()) fCanvas->SetAlpha(1);
}

void GameController::StartMe() {
  GEvent_LetterControlManager_Initialize{.session = currentSession()}.FireEvent(
      "GameController: Initialize LetterControlManager");
  GEvent_UIWordsPanelController_Initialize{.session = currentSession()}.FireEvent(
      "GameController: Initialize UIWordsPanelController");
  if (CurrencyUI* coins = CurrencyUI::GetInstance(CurrencyManager::MONEY)) {
    coins->InstantUpdate();
  } else {
    Trace::LogError("Currency UI en el Start de GameController es NULL!");
  }
  GEvent_Data_OnHiddenAdded{}.FireEvent("Data: check hidden words notification");
  StartRoutine(RunCheckListOnTheBoard());
}

void GameController::GameStart(const GCCheckParameters& parameters) {
  if (isLevelFinished) return;  // a tutorial can outlast its level
  PlayerBlocker->SetActive(false);
  Initialized = true;
  AdManager::Banner_Show(false);
  parameters.Report(true);
  currentSession()->IsGameSceneStarted = true;
  GameFlow::SaveThisFrame();
}

// The bullseye's pick: the player who pressed it by mistake goes back to the level.
bool GameController::LeaveModeOnBackKey() { return HintBehaviour_BullseyeHint::LeavePickMode(); }

void GameController::Letter_OnUp_Listener(const GEvent_Letter_OnUp& trace) {
  if (isLevelFinished) return;
  const std::string word = SingleLetter::Spell(*trace.clickedLetters);
  currentSession()->CheckWord(word, profile(), -1, -1);
}

void GameController::Data_OnWordCorrect_Listener(const GEvent_Data_WordIsCorrect& found) {
  if (const bool traced = found.Rocket_Delay < 0; traced) {
    const LevelSession& session = *currentSession();
    const bool isMainWord =
        AccentsDictionary::GetWordWithoutAccents(found.correctWord->FullWord()) ==
        AccentsDictionary::GetWordWithoutAccents(session.MainWord);
    StartRoutine(FireMotivationalWords(found.isLastWord, session.hasChest, isMainWord));
  }
  if (found.Max_Rocket_Delay <= 0) return Check_Chest_Win(found.isLastWord);
  const float untilLanded = UILetter::ROCKET_DELAY * (found.Max_Rocket_Delay + 1);
  StartRoutine(
      After(Seconds(untilLanded), [this, last = found.isLastWord] { Check_Chest_Win(last); }));
}

Routine GameController::FireMotivationalWords(bool isLastWord, bool hasChest, bool isMainWord) {
  co_await Seconds(kPraiseDelay);
  GEvent_Game_ShowMotivationalWord{
      .isLastWord = isLastWord, .hasChest = hasChest, .isMainWord = isMainWord}
      .FireEvent("GE: Mostramos palabra motivacional");
}

void GameController::Check_Chest_Win(bool isLastWord) {
  if (isLastWord && !isLevelFinished) LevelFinished();
}

// A letter that was carrying a coin pays it when it is revealed.
void GameController::LetterStatusChanged_listener(const GEvent_Data_OnLetterStatusChanged& change) {
  if (change.lastState != LetterState::Coin || !change.data->IsShown()) return;
  CurrencyManager::i()->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, 1);
}

}  // namespace quillet
