#pragma once

#include <optional>

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Animator;
class CanvasGroup;
class PopUpNewLevel_Reward;
class Text;

// The level-up popup's panel for when nothing is left to unlock: the rank alone.
class PopUpNewLevel_Inner : public Component {
 public:
  Ref<Text> RankText;

  virtual void Initialize(int levelID, int rank);
};

// Adds one of three drawers below the rank.
class PopUpNewLevel_Inner_Unlock : public PopUpNewLevel_Inner {
 public:
  Ref<PopUpNewLevel_Reward> NoUnlock;    // what comes next
  Ref<PopUpNewLevel_Reward> Unlock;      // what has just opened
  Ref<PopUpNewLevel_Reward> NoRoulette;  // the coins, until the prize wheel takes their place

  void Initialize(int levelID, int rank) override;

 private:
  void ShowOnly(PopUpNewLevel_Reward& drawer);
};

// Announces a new rank, and shows the coins that it paid with the level while the prize wheel is
// locked. They fly to the counter at kCoinsAt seconds, unless the popup has been closed by then.
class PopUpNewLevel : public AdvancedPopUp {
 public:
  static constexpr float kCoinsAt = 2;

  // How long the popup stands before the prize wheel takes its place, or none while the wheel is
  // locked and closing the popup leads straight on.
  static std::optional<float> SecondsBeforeRoulette();
  // The coins that a rank pays with its level, which the counters leave out until they fly from
  // this popup, or it closes without them; and in any case once the level has gone.
  static void HoldTheRanksCoins(int amount);
  static void LetTheRanksCoinsThrough();

  Ref<Animator> _animator;     // with the state "Show"
  Ref<CanvasGroup> myCG;       // optional: fades as the popup leaves onto the next level
  Ref<CanvasGroup> contentCG;  // optional: the card without its dimmer, gone as the player goes on
  Ref<CanvasGroup> wayCG;      // optional: its Continue, gone as soon as the player goes on
  // Optional, behind the dimmer: hides the win popup as the card comes, and the next board until
  // it stands whole. It goes first as the card leaves onto it, once a new landscape has come in:
  // under a picture of the landscape the board would seem to fade in through both landscapes.
  Ref<Node> landscape;
  Ref<CanvasGroup> landscapeCG;
  Ref<Node> _endGameParticles;
  Ref<PopUpNewLevel_Inner> NoUnlock;
  Ref<PopUpNewLevel_Inner> WithUnlock;

  void InitializePopUp() override;
  void ClosePopUp() override;
  // Where the prize wheel follows, it comes at once, onto the card's dimmer: left to its timer, the
  // dimmed landscape stood alone for up to a second and a half.
  void ContinueLevelClicked();
  // The prize wheel takes over the dimmer that a closed popup leaves up for it: gone at once, it
  // would leave the bare landscape between the two. False when none is waiting.
  bool HandOverTheDimmer();
  void OnEnabled() override { leaving_ = false; }

 private:
  void Initialize();
  void BringInTheRanksLandscape();
  Routine BringInTheRanksLandscapeOnceAlone();
  void ChangeTheLandscape();
  void waitFor(float seconds, Action action);
  void ShowTheRanksCoins();
  Routine LeaveOntoTheNextScene();

  bool leaving_ = false;
  bool landscapeDue_ = false;
  static inline PerRun<int> ranksCoinsHeld_;
};

}  // namespace quillet
