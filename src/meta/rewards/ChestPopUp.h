#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/rewards/RewardData.h"
#include "platform/engine/PerRun.h"
#include "ui/PopUps/AdvancedPopUp.h"
#include "ui/toolkit/ShineAnimation.h"

namespace quillet {

class Animator;
class CanvasGroup;
class PopUpReward_Slate;
class TButton;
class Text;

// How a chest is presented.
struct ChestOptions {
  std::string Title_Key = "<THANKYOU>";
  std::string Image_Key = "Normal_Chest";
  bool fullScreen = false;  // the scene fades away behind it
  bool instant = false;     // it opens without a tap
  bool LaunchPopUp = true;
  bool GiveCurrencyToPlayer = true;
  bool interstitialCheck = false;  // not used
  bool handleAndroidBack = false;  // mutes the back key meanwhile
  bool onDimmer = false;           // comes onto another popup's dimmer: its own is up at once
  // Stands on its landscape in a level too, which comes in with the chest and hides the board, as
  // the prize wheel's and the menu's chests do.
  bool overItsLandscape = false;
};

// Hands over rewards with a ceremony: a chest that opens on up to five slates. The rewards are
// booked when they are requested, and the counters catch up when the chest closes.
class ChestPopUp : public AdvancedPopUp {
 public:
  using Slates = std::vector<Ref<PopUpReward_Slate>>;

  static constexpr char REWARD_TITLE_KEY_STARTER_KIT[] = "<STARTERKIT>";
  static constexpr char REWARD_TITLE_KEY_BEES[] = "<LADYBUGS>";
  static constexpr char REWARD_TITLE_KEY_MARKET[] = "<THANKYOU>";
  static constexpr char REWARD_TITLE_DAILY_GIFT[] = "<DAILYGIFT>";
  static constexpr char REWARD_IMAGE_KEY_NORMAL[] = "Normal_Chest";
  static constexpr char REWARD_IMAGE_KEY_BEES[] = "Bees_Chest";
  static constexpr char kRestState[] = "Hidden";  // of MainAnimator

  static inline PerRun<Signal<const ChestPopUp&>> OnOpen;
  static inline PerRun<Signal<>> OnClose;

  float WaitAfterOpened = 4;
  Ref<TButton> _reclaimButton;
  Ref<Text> _title;
  Ref<Animator> MainAnimator;  // driven by its booleans "Claim", "Instant" and "Open"
  Ref<CanvasGroup> myCG;       // optional: the whole popup, its backdrop too
  Ref<CanvasGroup> contentCG;  // optional: all but the backdrop
  // Optional, behind the dimmer: hides another screen, such as the menu. In a level the chest
  // stands on the dimmed level, so that the next board can stand whole behind it while a new
  // landscape comes in: under a picture of the landscape the board would seem to fade in
  // through it as the chest leaves. Between two levels, where the last board has gone from
  // behind it, it stands on this one, which follows the landscape as it changes, until the next
  // board is whole.
  Ref<Node> landscape;
  ShineAnimation TopShineAnim, ChestShineAnim, ButtonShineAnim, FinalChestShineAnim;
  // A layout for each number of rewards. The "v" one is for coins and one other.
  Slates Q1_Slates, Q2_Slates, Q2v_Slates, Q3_Slates, Q4_Slates, Q5_Slates;

  // A chest with nothing to show closes inside this call: listen for GEvent_ChestPopUp_Closed
  // first.
  static void SetChest_Normal(std::vector<RewardData> data, ChestOptions options = {});
  static void SetChest_Bonus_Chest_Bees() {}
  // Rewards booked for a chest that has yet to hand them over: no button counts them before.
  static bool RewardsUnshown() { return *rewardsUnshown_; }

  void InitializePopUp() override;
  void ClosePopUp() override;
  void OpenChest();
  bool Clickable() const { return _Clickable; }
  // Onto another popup's dimmer, or under a still of the last card: its own stands at once.
  bool ArrivesOnDimmer() const { return arrivesOnDimmer_; }
  // Under the still of the card before it, which hides its landscape until it lifts, and whose
  // lifting is its fade: it stands whole at once, and only grows in.
  bool ArrivesAfterACard() const { return arrivesAfterACard_; }
  bool StandsOnItsLandscape() const;
  // Leaving between two screens, only the chest's content goes at first: its backdrop stays until
  // the next board stands behind it. Decided as the chest begins to leave.
  void BeginToLeave();
  bool HoldsItsBackdrop() const { return holdsBackdrop_; }
  void OnEnabled() override;

  // The animation's events.
  void ANIMATOR_SETCLICKABLE() { _Clickable = true; }
  void ANIMATOR_PlayTopShine() { PlayShineAnim(TopShineAnim); }
  void ANIMATOR_PlayChestShine() { PlayShineAnim(ChestShineAnim); }
  void ANIMATOR_PlayButtonShine() { PlayShineAnim(ButtonShineAnim); }
  void ANIMATOR_ShowRewards();
  void ANIMATOR_PlaySound();
  void ANIMATOR_Rewards_Opened();
  void Animator_ShowFinalChestAnimation();
  void ANIMATOR_CLOSEPOPUP() { ClosePopUp(); }

 private:
  bool init();
  void HoldBackKeyAndBanner();
  void ShowTitle();
  bool LayOutRewards();
  const Slates& LayoutFor(size_t count, bool withCoins) const;
  void FadeScene(float from, float to, Action after);
  void PlayShineAnim(const ShineAnimation& anim, Action callback = {});
  Routine SweepOnce(const ShineAnimation* anim, Action callback);
  void FinishClosing();
  void CountUpTheRewards();
  void StandOnItsLandscapeUntilTheNextBoard();
  Routine LeaveOntoTheNextBoard();

  // The request. A new one replaces it.
  static inline PerRun<std::optional<std::vector<RewardData>>> RewardsData;
  static inline PerRun<ChestOptions> request_;
  static inline PerRun<bool> rewardsUnshown_;

  Slates toReveal_;
  Ref<PopUpReward_Slate> coinSlate_;  // the coins shown, which fly from there to their counter
  int coinsShown_ = 0;
  std::vector<const ShineAnimation*> shinePlaying;
  bool _Clickable = false;
  bool mutesBackKey_ = false;
  bool bannerWasShown = false;
  bool holdsBackdrop_ = false;
  bool arrivesOnDimmer_ = false;
  bool arrivesAfterACard_ = false;
  bool leaving_ = false;  // closed, with its backdrop still up
};

}  // namespace quillet
