#pragma once

#include "game/level/GameController_Template.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class CanvasGroup;
class FadeCanvas;
struct GEvent_Data_OnLetterStatusChanged;
struct GEvent_Data_WordIsCorrect;
struct GEvent_Letter_OnUp;
struct GEVent_Not_NotificationClicked;

// Runs a level of the word puzzle: it has the board built, shows whatever is due at the level's
// start, turns traces into word checks, and leads through the popups that follow the last word.
class GameController : public GameController_Template {
 public:
  static inline PerRun<bool> Initialized;    // the level is being played
  static inline PerRun<bool> SkipEnterAnim;  // once, because an ad has just been shown
  static inline PerRun<bool> isNewRank;      // the level that ended last raised the rank
  static inline PerRun<int> LastIDLevel{-2};

  Ref<FadeCanvas> fCanvas;  // the scene's own when unset
  Ref<Node> PlayerBlocker;  // shown while the level cannot be played
  // How the level leaves once the win popup has closed, and how the next one comes in. The board
  // leaves at once behind the popup, and the wait lets whatever is still fading out be gone first.
  float exitFadeSeconds = 1;
  float entryWaitSeconds = 0.5f;
  float entryFadeSeconds = 0.5f;

  void LevelFinished() override;
  // Answers whether any bee flies.
  bool StartingBees(bool Force, int freeBees);

  // The board is at full opacity; a popup may still stand in front of it.
  bool BoardShown();
  // A change of scene that began behind a popup has brought the next board up behind it, or the
  // next scene has no board: the popup may leave now.
  static bool NextSceneIsUp();
  // The board is hidden between two screens and comes up next: the level has yet to come in, or
  // it has ended and the next one follows. A popup that closes meanwhile holds its looks.
  static bool BoardComesNext();
  // The next scene is up, and a level's wheel has opened in it (or cannot, while a popup stops
  // time): a cover that gives way in one frame shows the whole board, never an empty wheel.
  static bool NextSceneIsWhole();
  // Holds a popup's looks until the next board stands whole behind them, then fades them onto it,
  // its words, a group within them, first, and after them its own copy of the landscape, if it
  // has one, which uncovers the board under its dimmer.
  static Routine LeaveOntoTheNextBoard(Ref<CanvasGroup> looks, Ref<CanvasGroup> words = {},
                                       Ref<CanvasGroup> landscape = {});

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFocus(bool focused) override;

  // After a new rank: the prize wheel, or the next level without it. Its timer calls it, or the
  // rank card's Continue first; the wheel comes once.
  void Check_Roulette();

 protected:
  void GameStart(const GCCheckParameters& parameters) override;
  bool LeaveModeOnBackKey() override;
  void StartMe();
  virtual GCCheckList MakeCheckList();
  virtual Routine FireHiddenCoinAnimation(int amount);

 private:
  FadeCanvas* Fader();
  // Calls the action at the next such event, unless the controller is disabled first.
  template <class Event>
  void AfterNext(Action action) {
    Event::RegisterWhileEnabled(this, Once(std::move(action)));
  }
  static Action Once(Action action);
  void FadeLevel(float to, float seconds, float wait, Action after);

  // The start of the level, and its words.
  Routine StartAfterAds();
  void Letter_OnUp_Listener(const GEvent_Letter_OnUp& trace);
  void Data_OnWordCorrect_Listener(const GEvent_Data_WordIsCorrect& found);
  Routine FireMotivationalWords(bool isLastWord, bool hasChest, bool isMainWord);
  void Check_Chest_Win(bool isLastWord);
  void LetterStatusChanged_listener(const GEvent_Data_OnLetterStatusChanged& change);

  // The check list: GameControllerChecks.cpp.
  static void PutAwayTheLastLevelsPopUps();
  Routine RunCheckListOnTheBoard();
  bool StarterKitDue(int levelID);
  static bool DailyGiftDue(int levelID);
  Routine PutAwayUnderTheCover();
  static bool DimmerHeldForTheGift();
  void Check_StarterKit(GCCheckParameters check);
  Routine AfterTheKitsCoins(GCCheckParameters check);
  void CheckDailyGift(GCCheckParameters check);
  void EnterAnimation(GCCheckParameters check);
  Routine FadeIn(GCCheckParameters check);
  Routine ShowBehindPopUp(GCCheckParameters check);
  Routine AfterTheLoadingScreen(GCCheckParameters check);
  void Level1Choice(GCCheckParameters check);
  void CheckSpecialOfferPopup(GCCheckParameters check);
  void Check_StreakPopUp(GCCheckParameters check);
  void StartingBeesCheck(GCCheckParameters check);
  void CheckNotifications(GCCheckParameters check);

  // The end of the level: GameControllerEnding.cpp.
  void AfterAnimationCoins();
  void After_PopUpWinClosed();
  void After_PopUpLevelUpClosed();
  void ShowRoulette();
  void PopUpWin_ParticleFinish_listener();

  // Clicked notifications: GameControllerNotifications.cpp.
  void NotificationClickedListener(const GEVent_Not_NotificationClicked& click);
  void GiveNotificationCoins(Action finished);
  void OpenNotificationDailyGift(std::string type, Action finished);
  void GiveNotificationHints(Action finished);
  void OpenNotificationRoulette(Action finished);

  bool entering_ = false;       // the board has begun to come in
  bool adComing_ = false;       // an ad between levels has been asked for, and has not yet ended
  bool rouletteShown_ = false;  // by the rank card's Continue, or else by its timer
  bool kitOnDimmer_ = false;    // the starter kit comes onto a dimmer that the last level left up
  bool giftOnDimmer_ = false;   // the daily gift takes over the dimmer that the last level left up
};

}  // namespace quillet
