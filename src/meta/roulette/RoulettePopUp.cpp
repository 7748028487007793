#include "meta/roulette/RoulettePopUp.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/utils/ImageDictionary.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "meta/progression/PopUpNewLevel.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/RewardPanel.h"
#include "meta/roulette/Roulette.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "services/Analytics/Analytics.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/toolkit/FadePopUp.h"

namespace quillet {
namespace {

constexpr char kOrigin[] = "Roulette";
constexpr float kCloseDelay = 0.3f;
constexpr char kGone[] = "Hidden";
constexpr float kAnswerAfterVideo = 0.25f;

}  // namespace

void RoulettePopUp::InitializePopUp() {
  ShowTheChoice(true);
  const Ref rank = FindComponent<PopUpNewLevel>();
  onDimmer_ = rank && rank->HandOverTheDimmer();
  underTheLastCard_ = PopUpForegroundCanvas::ComesUnderTheLastCard();
  AdManager_Template::Banner_Hide();
  GameFlow::i()->NoAndroidBack = true;
  _Clickable = true;
  maySpin_ = _roulette->Initialize(GameController::LastIDLevel);
  if (!maySpin_) return ClosePopUp();
  SmartRewardedVideo::LoadAd();
  MainAnimator->SetBool("RewardPanel", false);
  MainAnimator->SetBool("Open", true);
  MainAnimator->SetBool("SpinButton", true);
}

void RoulettePopUp::Spin() {
  if (!maySpin_) return;
  MainAnimator->SetBool("Spin", true);
  _roulette->Spin(
      std::bind_front(&RoulettePopUp::ShowRewardButtons, this),
      [this] { MainAnimator->SetBool("SpinButton", false); }, RouletteDirection::Default);
}

bool RoulettePopUp::ReportsVideos() {
  return !Profile::instance()->GoldenBoost() && !ComeFromNotification;
}

void RoulettePopUp::ShowRewardButtons(float /*landing*/, const Roulette_Loot& prize,
                                      int rouletteID) {
  maySpin_ = false;
  MainAnimator->SetBool("SpinButton", false);
  MainAnimator->SetBool("Spin", false);
  const RewardData reward = prize.Reward().value();
  if (reward.Amount == reward.VideoRewarded_Amount) return ClaimReward(reward, false);

  MainAnimator->SetBool("RewardPanel", true);
  lastRouletteID = rouletteID;
  if (ReportsVideos()) {
    Analytics::FireTotalRewaredViewed(kOrigin, GameController::LastIDLevel, /*isRoulette=*/true,
                                      reward.Currency_Key);
  }
  RewardPanel->Initialize(reward, std::bind_front(&RoulettePopUp::AfterRewardPanel, this), kOrigin,
                          ImageDictionary::GetImage(reward.Currency_Key));
}

void RoulettePopUp::AfterRewardPanel(const RewardData& prize, bool WasRewaded) {
  MainAnimator->SetBool("RewardPanel", false);
  if (WasRewaded && ReportsVideos()) Analytics::LaunchCustomEvent("Rewardedviewed_Roulette");
  ClaimReward(prize, WasRewaded);
}

void RoulettePopUp::ClaimReward(RewardData data, bool WasRewarded) {
  MainAnimator->SetBool("Open", false);
  data.Amount = data.VideoRewarded_Amount = WasRewarded ? data.VideoRewarded_Amount : data.Amount;
  GEvent_ChestPopUp_Closed::RegisterWhileEnabled(this, &RoulettePopUp::ClosePopUp);
  // The prize is booked now. The chest comes at once onto the wheel's dimmer, under a still of the
  // wheel that fades away before the chest shows: the wheel fading out before the chest came in
  // left the bare dimmer between the two.
  ChestPopUp::SetChest_Normal({data}, {.instant = true, .LaunchPopUp = false, .onDimmer = true});
  hiddenForVideo_ = false;
  PopUpForegroundCanvas::HandOverToTheNextCard();
  PopUp::ShowAdvancedPopUp(PopUp::CHEST_ADV_POPUP);
  onDimmer_ = underTheLastCard_ = false;  // its dimmer goes too: the chest's stands in for it
  MainAnimator->Play(kGone);              // its leaving would show it again
}

// A video covers the screen: the choice goes under it, so that its buttons do not stand again for a
// moment as it ends, and the ad gives way to the wheel, which then gives way to the chest. Should
// the video leave no answer, the choice returns.
void RoulettePopUp::OnFocus(bool focused) {
  if (!node().ActiveInHierarchy() || !MainAnimator->GetBool("RewardPanel")) return;
  if (!focused) {
    hiddenForVideo_ = true;
    return ShowTheChoice(false);
  }
  // The answer of the video follows the focus by a frame or two.
  StartRoutine(After(RealSeconds(kAnswerAfterVideo), [this] {
    if (std::exchange(hiddenForVideo_, false)) ShowTheChoice(true);
  }));
}

// Hidden, its buttons take no tap either.
void RoulettePopUp::ShowTheChoice(bool shown) {
  CanvasGroup& choice = RewardPanel->node().GetOrAdd<CanvasGroup>();
  choice.SetAlpha(shown ? 1 : 0);
  choice.SetBlocksHits(shown);
}

void RoulettePopUp::ClosePopUp() {
  if (!std::exchange(_Clickable, false)) return;
  RewardPanel->UnSubscribe();
  _fadePopUp->WaitFor(kCloseDelay, [this] { FinishClosing(); });
}

void RoulettePopUp::FinishClosing() {
  GEvent_PopUpRoulette_Closed{}.FireEvent("RoulettePopUp: Clicked");
  GameFlow::i()->NoAndroidBack = false;
  CallOnce(*DoOnClose);
  node().SetActive(false);
  ComeFromNotification = false;
}

}  // namespace quillet
