/*
 * Shows the offer of a GEvent_Reward_Show on its buttons and pays whichever amount the player
 * picks. Fill copies the offer into _infoReward; a press fixes _reward and the start point of the
 * coins, and Pay calls the owner and then books the money. The video path goes through AfterVideo,
 * which pays only if OnRewarded has set _rewardCompleted. The multiplier lives in the shared
 * _rewardSettings, so it outlasts a single offer.
 */
#include "meta/rewards/RewardButton.h"

#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/utils/Extensions.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/rewards/VideoNotices.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/TButton.h"

namespace quillet {
namespace {

// Seconds between the end of a watched video and its payment; the buttons stay off meanwhile.
constexpr float kPayDelay = 0.5f;
// For these the offer's owner pays.
constexpr std::string_view kUnpaidTypes[] = {"Hint_Discount", "Shop_Discount", "GIFT"};

}  // namespace

// Also brings numReward back into range, so the list repeats: with {4, 6, 8}, a third refusal
// makes it 3, which becomes 0 and gives 4 again. An empty list gives 1, the plain reward.
int RewardSettings::GetCurrentReward() {
  if (numReward < 0 || numReward >= std::ssize(rewardMultiplies)) numReward = 0;
  return rewardMultiplies.empty() ? 1 : rewardMultiplies[numReward];
}

void RewardButton::OnEnabled() {
  // ActiveButtons must precede ShowButtons, which turns the video button off when there is no
  // internet; the other way round it would come back on.
  ActiveButtons(true);
  ShowButtons(_showButtonsOnInit);
  GEvent_Reward_Show::RegisterWhileEnabled(this, &RewardButton::Fill);
}

void RewardButton::OnDisabled() { StopHearingVideos(this); }

void RewardButton::ShowButtons(bool active) {
  _rewardBtn->node().SetActive(active);
  // A single button needs no video, so it skips the internet test, and _noRewardBtn is left as it
  // is.
  if (_infoReward.singleButton) return;
  _noRewardBtn->node().SetActive(active);
  if (!DeviceContext::HasInternet()) _rewardBtn->SetInteractable(false);
}

void RewardButton::ActiveButtons(bool active) {
  _rewardBtn->SetInteractable(active);
  _noRewardBtn->SetInteractable(active);
}

void RewardButton::ShowAnimatedButtons(bool show) {
  ShowButtons(show);
  if (!show) ActiveButtons(false);
  for (TButton* button : {_rewardBtn, _noRewardBtn})
    button->myAnimator->Play(show ? "Show" : "Hide");
}

void RewardButton::Fill(const GEvent_Reward_Show& offer) {
  _infoReward = offer.infoReward;
  const bool single = _infoReward.singleButton;
  _adRewardText->node().Parent()->SetActive(!single);
  coinImage->node().SetActive(!single);
  if (single) {
    _rewardText->SetText(Localization::Translate(_infoReward.singleBtnText));
  } else {
    // A reward of 50 at multiplier 4 shows X4 on the badge, 50 on the plain button and 200 on the
    // video button.
    _adRewardText->SetText(X + std::to_string(_rewardSettings->GetCurrentReward()));
    _noRewardText->SetText(std::to_string(_infoReward.reward));
    _rewardText->SetText(std::to_string(MultipliedReward()));
  }
  ActiveButtons(true);
  _infoReward.animatedBtn ? ShowAnimatedButtons(true) : ShowButtons(true);
}

// The product is made in 64 bits: 600,000,000 times 4 is 2,400,000,000, which an int cannot hold
// before Saturated sees it.
int RewardButton::MultipliedReward() const {
  return Saturated(int64_t{_infoReward.reward} * _rewardSettings->GetCurrentReward());
}

void RewardButton::OnSelectNoReward(const Node* initialPos) {
  _particlesPos = (initialPos ? *initialPos : node()).WorldPosition();
  _reward = _infoReward.reward;
  // Raised before Pay, because the owner may send the next offer from onClick, and Fill then reads
  // the new multiplier.
  ++_rewardSettings->numReward;
  Pay(RewardButtonType::NoReward);
}

void RewardButton::OnSelectReward(const Node* initialPos) {
  ActiveButtons(false);
  if (_infoReward.singleButton) {
    if (_infoReward.onClick) _infoReward.onClick(_reward);
    return;
  }
  _particlesPos = (initialPos ? *initialPos : node()).WorldPosition();
  // Fixed at the press, so what happens to the multiplier during the video does not change the
  // payment.
  _reward = MultipliedReward();
  _rewardCompleted = false;
  _rewardText->SetText(Localization::Translate("<LOADING>"));
  coinImage->node().SetActive(false);

  // Clears what an earlier press added, or one video would be heard twice.
  StopHearingVideos(this);
  SmartRewardedVideo::OnStoppedLoading->Add(this, &RewardButton::ResetLoadingText);
  SmartRewardedVideo::OnRewarded->Add(this, [this] { _rewardCompleted = true; });
  SmartRewardedVideo::OnClosed->Add(this, [this] { StartRoutine(AfterVideo()); });
  // Without a video no notice may ever come, and the buttons must not stay off.
  if (!SmartRewardedVideo::Show()) StartRoutine(AfterVideo());
}

void RewardButton::ResetLoadingText() {
  _rewardText->SetText(std::to_string(_reward));
  coinImage->node().SetActive(true);
}

Routine RewardButton::AfterVideo() {
  // OnRewarded may come after OnClosed in the same frame. The listeners therefore stay on until
  // this wait is over.
  co_await NextFrame();
  StopHearingVideos(this);
  ResetLoadingText();
  ActiveButtons(!_rewardCompleted);
  // The flag is cleared as it is read, so one watched video pays once.
  if (!std::exchange(_rewardCompleted, false)) co_return;
  co_await Seconds(kPayDelay);
  ResetMultiplier();
  Pay(RewardButtonType::Reward);
}

void RewardButton::ResetMultiplier() { _rewardSettings->numReward = 0; }

void RewardButton::Pay(RewardButtonType how) {
  // Hidden before onClick, since an owner that answers with a new offer makes Fill show the
  // buttons again, and hiding them later would hide that offer.
  ShowButtons(false);
  const InfoReward offer = _infoReward;  // its owner may answer with the next one
  if (offer.onClick) offer.onClick(_reward);
  // This return also skips onFinish, which is called only through the currency callback below.
  if (Contains(kUnpaidTypes, offer.rewardType)) return;
  // Holds copies, because the callback may run after Pay has returned and `offer` is gone.
  const auto counted = [onFinish = offer.onFinish, how] {
    if (onFinish) onFinish(how);
  };
  CurrencyManager::i()->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, _reward,
                                                    {.AnimateParticles = true,
                                                     .Particles_StartPoint = _particlesPos,
                                                     .Particles_EndPoint = offer.target,
                                                     .AnimateCurrencyUI = offer.rewardAnimated,
                                                     .currencyUI_callback = counted,
                                                     .muim = offer.currencyUI});
}

}  // namespace quillet
