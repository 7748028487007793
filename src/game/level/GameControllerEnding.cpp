// From the last word to the next level: the hidden words' coins, the win popup and, after a rise
// in rank, the level-up popup and the prize wheel.

#include "Ads/AdManager.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/progression/PopUpNewLevel.h"
#include "meta/progression/ProgressionManager.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Sprite.h"
#include "services/Analytics/Analytics_Template.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

// Answers whether the rank has risen.
bool CreditExperience(Profile& profile) {
  const int rank = profile.CurrentRank();
  const int gained = RemoteConfigManager::ProgressionSettings().EXP_PER_LEVEL;
  profile.SetCurrentExp(Saturated(int64_t{profile.CurrentExp()} + gained));
  return profile.CurrentRank() != rank;
}

// Paid with the level, so that they are saved with the rank; the level-up popup shows them later.
// Only while the prize wheel is locked: the rank that opens it pays none.
void PayForTheRank(int levelID) {
  if (UnlockIds::RouletteOpenAfter(levelID) || !CurrencyManager::i()) return;
  const int coins = RemoteConfigManager::ProgressionSettings().NEW_LEVEL_REWARD;
  CurrencyManager::i()->_AddCurrency(CurrencyManager::MONEY, coins);
  // Until they fly from the rank's card: the win card's coins counted on to include them.
  if (!GameFlow::GB_AutoLevelFinished()) PopUpNewLevel::HoldTheRanksCoins(coins);
}

// In the order they come: the win card, and after a rise in rank its card, then the prize wheel
// and its chest once the wheel is open.
std::vector<const Sprite*> SpritesOfTheCardsToCome(bool newRank, int levelID) {
  std::vector<const char*> cards{PopUp::WIN_ADV_POPUP};
  if (newRank) cards.push_back(PopUp::LEVEL_UP_ADV_POPUP);
  if (newRank && UnlockIds::RouletteOpenAfter(levelID)) {
    cards.insert(cards.end(), {PopUp::ROULETTE_ADV_POPUP, PopUp::CHEST_ADV_POPUP});
  }
  std::vector<const Sprite*> sprites;
  for (const char* card : cards)
    std::ranges::copy(PopUp::SpritesOf(card), std::back_inserter(sprites));
  return sprites;
}

}  // namespace

void GameController::LevelFinished() {
  if (FinishedAlready()) return;
  Initialized = false;
  LastIDLevel = currentSession()->Parameters().ID;
  isNewRank = CreditExperience(profile());
  if (isNewRank) PayForTheRank(LastIDLevel);
  AdManager::AdCheck_PreCheck(AdManager::ADCHECK_GAMEPLAY);
  ++profile().levelCounter;
  AdManager::Banner_Hide();
  Analytics_Template::LaunchCustomEvent("Game_End");

  // The cards that follow draw from pages that a level does not, and decoding one took the frame
  // that first showed it a tenth of a second; a new rank's landscape fades in after them. Only the
  // cards that will come: a page uploaded for nothing costs frames too.
  const BackgroundCanvasManager* themes = BackgroundCanvasManager::i();
  Sprites::UploadAhead(SpritesOfTheCardsToCome(isNewRank, LastIDLevel),
                       isNewRank && themes ? themes->GetCurrentBackgroundSprite() : nullptr);
  const int hiddenWords = static_cast<int>(profile().HiddenSet.size());  // before they are paid
  GameController_Template::LevelFinished();
  if (!GameFlow::GB_AutoLevelFinished()) StartRoutine(FireHiddenCoinAnimation(hiddenWords));
  PlayerBlocker->SetActive(true);

  GEvent_Controller_LevelFinishedCalled finished;
  finished.UserEvent = false;
  finished.FireEvent("GE: LevelFinished Called");
}

Routine GameController::FireHiddenCoinAnimation(int amount) {
  co_await NextFrame();
  if (amount <= 0) co_return AfterAnimationCoins();
  AfterNext<GEvent_Game_Hiddens_FinishAnimation_Finished>([this] { AfterAnimationCoins(); });
  GEvent_Game_Hiddens_FinishAnimation{.amount = amount}.FireEvent(
      "GC: Ordering Hidden Coin Animation Now..");
}

void GameController::AfterAnimationCoins() {
  AfterNext<GEvent_PopUpWin_Closed>([this] { After_PopUpWinClosed(); });
  PopUp::ShowAdvancedPopUp(PopUp::WIN_ADV_POPUP);
}

void GameController::PopUpWin_ParticleFinish_listener() { profile().FireUpdateExp(isNewRank); }

// The board leaves now, while the popups cover it: left for later, it would show again between
// them.
void GameController::After_PopUpWinClosed() {
  if (!isNewRank) return FadeLevel(0, exitFadeSeconds, 0, [this] { Post_LevelFinished(); });
  AfterNext<GEvent_PopUpLevelUp_Closed>([this] { After_PopUpLevelUpClosed(); });
  PopUp::ShowAdvancedPopUp(PopUp::LEVEL_UP_ADV_POPUP);
  FadeLevel(0, exitFadeSeconds, 0, {});
  const std::optional<float> shownFor = PopUpNewLevel::SecondsBeforeRoulette();
  if (!shownFor) return;
  StartRoutine(After(Seconds(*shownFor + exitFadeSeconds), [this] { Check_Roulette(); }));
}

// Coins that the rank card never got to fly are held back from the counters no longer than their
// level lasts.
void GameController::OnDisabled() { PopUpNewLevel::LetTheRanksCoinsThrough(); }

// With the prize wheel unlocked, its timer leads on, unless the rank card's Continue brings the
// wheel first (PopUpNewLevel::ContinueLevelClicked).
void GameController::After_PopUpLevelUpClosed() {
  if (!profile().Progression().Unlock_Roulette) Post_LevelFinished();
}

void GameController::Check_Roulette() {
  if (!profile().Progression().Unlock_Roulette) return Post_LevelFinished();
  if (rouletteShown_) return;
  // The rank's popup gives way to the wheel: under it, it would show a second popup and a second
  // button while the wheel fades in.
  if (const Ref rank = FindComponent<PopUpNewLevel>()) rank->ClosePopUp();
  ShowRoulette();
}

void GameController::ShowRoulette() {
  if (std::exchange(rouletteShown_, true)) return;  // the player's Continue, or else the timer
  AfterNext<GEvent_PopUpRoulette_Closed>([this] { Post_LevelFinished(); });
  PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
}

}  // namespace quillet
