/*
 * Lets the player choose between a plain amount and a video, and passes the choice to the owner's
 * callback. Every Initialize overload ends in the first one, which resets the state, fills the
 * views and subscribes to the video signals if ads are up. A press on the video button waits for a
 * loaded video, shows it, and on the reward notice calls ClosePanel a frame later; the plain
 * button calls ClosePanel directly. showingVideo_ blocks both buttons during a video, and
 * _callback must be set for either to work.
 */
#include "meta/rewards/RewardPanel.h"

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/device/Toast.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/ImageDictionary.h"
#include "meta/rewards/VideoNotices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/TButton.h"

namespace quillet {
namespace {

using Video = SmartRewardedVideo;

void Write(Text* text, int amount) {
  if (text) text->SetText(std::to_string(amount));
}

}  // namespace

// Reads Analytics_Origin, so Initialize has to store the origin before it announces the offer.
template <class Event>
void RewardPanel::Announce(const char* description) const {
  Event event;
  event.origin = Analytics_Origin;
  event.levelID = Profile::TotalLevelID();
  event.FireEvent(description);
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Callback callback,
                             std::string analyticsOrigin, const Sprite* CurrencySprite) {
  _callback = std::move(callback);
  _myNormalAmount = normalAmount;
  _myReward = rewardAmount;
  Analytics_Origin = std::move(analyticsOrigin);
  userRewarded = showingVideo_ = false;

  Write(NormalAmountText, normalAmount);
  Write(RewardAmountText, rewardAmount);
  ShowPlainFace(/*claims=*/true);
  for (Image* icon : {CurrencyImage_Normal, CurrencyImage_Rewarded}) {
    if (icon && CurrencySprite) icon->SetSprite(CurrencySprite);
  }
  // Without ads the offer still stands, but it is not announced; RewardButtonClicked subscribes
  // later if ads have started by then.
  if (!AdManager_Template::Initialized()) return;
  Subscribe();
  AdIconGO->SetActive(true);
  Announce<GEvent_RewardedOptionGaveToPlayer>("RP: Player saw the option for a rewarded");
}

void RewardPanel::Initialize(int rewardAmount, Callback callback, std::string analyticsOrigin,
                             const Sprite* CurrencySprite) {
  Initialize(0, rewardAmount, std::move(callback), std::move(analyticsOrigin), CurrencySprite);
  // The call above wrote 0 on the plain button. Only the text changes here: _myNormalAmount stays
  // 0, so that button answers with 0 and false.
  Write(NormalAmountText, rewardAmount);
  ShowPlainFace(/*claims=*/false);
}

void RewardPanel::Initialize(const RewardData& data, RecordCallback callback,
                             std::string analyticsOrigin, const Sprite* CurrencySprite) {
  // The owner gets the whole record back and picks the amount by `watched`, so the number is
  // dropped.
  const Callback answer = [data, callback](int, bool watched) { callback(data, watched); };
  // Two amounts are offered only if the video pays more: 5 and 10 give both, while 5 and 5 become
  // an offer of 5 for the video alone.
  if (data.VideoRewarded_Amount > std::max(data.Amount, 0)) {
    Initialize(data.Amount, data.VideoRewarded_Amount, answer, analyticsOrigin, CurrencySprite);
  } else {
    Initialize(data.Amount, answer, analyticsOrigin, CurrencySprite);
  }
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Callback callback,
                             const std::string& CurrencySprite_key, std::string analyticsOrigin) {
  const Sprite* sprite = ImageDictionary::GetImage(CurrencySprite_key);
  // A missing picture is only logged; the offer goes on and the icons keep the sprite they have.
  if (!sprite) {
    Trace::LogErrorFormat("RewardPanel => No se encuentra el valor de {} en el imageDictionary",
                          CurrencySprite_key);
  }
  Initialize(normalAmount, rewardAmount, std::move(callback), std::move(analyticsOrigin), sprite);
}

void RewardPanel::Initialize(int normalAmount, Callback callback,
                             const std::string& CurrencySprite_key, std::string analyticsOrigin) {
  // Both buttons pay the same here: with 50, the plain one answers 50 as well, unlike in the
  // video-only offer.
  Initialize(normalAmount, normalAmount, std::move(callback), CurrencySprite_key,
             std::move(analyticsOrigin));
}

void RewardPanel::ShowPlainFace(bool claims) {
  Normal_Claim_GO->SetActive(claims);
  Normal_Continue_GO->SetActive(!claims);
}

void RewardPanel::Subscribe() {
  // Keeps a second call from adding the listeners twice. It also ends a running wait, so another
  // press starts the wait afresh.
  UnSubscribe();
  Video::OnStartedLoading->Add(this, &RewardPanel::Set_UI_Loading_Listener);
  Video::OnStoppedLoading->Add(this, &RewardPanel::Set_UI_NotLoading_Listener);
  Video::OnRewarded->Add(this, &RewardPanel::Rewarded_Listener);
  Video::OnClosed->Add(this, &RewardPanel::AdClosed_Listener);
  // Comes after the listeners, so that the start of this load is heard.
  if (!Video::isLoaded()) Video::LoadAd();
}

void RewardPanel::UnSubscribe() {
  StopHearingVideos(this);
  waiting_.Stop();
}

void RewardPanel::RewardButtonClicked() {
  if (!_callback || showingVideo_) return;
  const bool adsStarted = AdManager_Template::Initialized();
  if (adsStarted) Subscribe();  // they may have started since the offer was made
  if (!adsStarted || !DeviceContext::HasInternet()) {
    GiveUpVideo();
    return Toast::ShowToast(Localization::Translate("<NO_NETWORK>"));
  }
  SetInteractable(false);
  OnRewardedClicked.Fire();
  waiting_ = StartRoutine(WaitForVideo());
}

// Tests before it waits, so a video that is already loaded is shown without losing a frame. When
// the time runs out, the player gets the buttons back.
Routine RewardPanel::WaitForVideo() {
  for (float waited = 0; waited < kVideoWaitSeconds; waited += Time::Delta()) {
    if (Video::isLoaded()) co_return ShowVideo();
    co_await NextFrame();
  }
  GiveUpVideo();
}

void RewardPanel::ShowVideo() {
  // Set before Show, so that a notice raised during that call finds the flag up and can lower it.
  showingVideo_ = true;
  if (!Video::Show()) return GiveUpVideo();
  Set_UI_NotLoading_Listener();
}

// Leaves _callback and the listeners alone: the offer is still open, and the player may try again
// or take the plain amount.
void RewardPanel::GiveUpVideo() {
  showingVideo_ = false;
  OnVideoError.Fire();
  Set_UI_NotLoading_Listener();
}

void RewardPanel::Rewarded_Listener() {
  userRewarded = true;
  Announce<GEvent_PlayerWatchedRewarded>("RP: Player Watched a rewarded fully");
  // Until the next frame showingVideo_ stays true, which holds off the owner's close and further
  // presses. This task is not kept in waiting_, the routine that UnSubscribe stops.
  StartTask(*this, After(NextFrame(), [this] { ClosePanel(_myReward, true); }));
}

void RewardPanel::AdClosed_Listener() {
  // After a reward the pending ClosePanel does the clean-up; only a video left early reopens the
  // choice here.
  if (userRewarded) return;
  showingVideo_ = false;
  SetInteractable(true);
}

void RewardPanel::NormalClicked() {
  if (!_callback || showingVideo_) return;
  OnNormalClicked.Fire();
  ClosePanel(_myNormalAmount, false);
}

// The callback goes last, because the owner may close, turn the buttons off or make a new offer in
// it, and the steps above would undo that. showingVideo_ must be down by then, or
// CurrencyAdsPopUp::ClosePopUp would refuse to close.
void RewardPanel::ClosePanel(int amount, bool wasRewarded) {
  showingVideo_ = false;
  Set_UI_NotLoading_Listener();
  UnSubscribe();
  CallOnce(_callback, amount, wasRewarded);
}

void RewardPanel::SetInteractable(bool active) {
  // Passing false does not block presses offline; the tests at the top of the click methods do
  // that.
  _interactable = active || !DeviceContext::HasInternet();
  for (TButton* button : {RewardedButton, NormalButton, BackPopUpButton}) {
    if (button) button->SetInteractable(_interactable);
  }
  for (TButton* button : ExtraInteractableButtons) button->SetInteractable(_interactable);
}

void RewardPanel::Set_UI_Loading_Listener() {
  // A second start notice must not grey again: it would save the grey as the old colour and lose
  // the real one.
  if (oldColors.empty()) {
    GreyOut(UI_To_greyout, GreyColor);
    GreyOut(UI_To_greyout_dark, GreyColor_Dark);
  }
  ShowLoading(true);
}

void RewardPanel::Set_UI_NotLoading_Listener() {
  // Emptying the list lets the next load save colours again, and makes a repeated call harmless.
  for (const auto& [graphic, color] : std::exchange(oldColors, {})) graphic->SetColor(color);
  SetInteractable(true);
  ShowLoading(false);
}

void RewardPanel::GreyOut(const std::vector<Ref<Graphic>>& graphics, Color grey) {
  for (Graphic* graphic : graphics) {
    oldColors.emplace_back(graphic, graphic->GetColor());
    graphic->SetColor(grey);
  }
}

void RewardPanel::ShowLoading(bool loading) {
  if (UILoadingGO) UILoadingGO->SetActive(loading);
  if (UINotLoading) UINotLoading->SetActive(!loading);
}

}  // namespace quillet
