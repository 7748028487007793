#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/events/GEvent.h"
#include "meta/rewards/RewardData.h"
#include "platform/engine/Node.h"

namespace quillet {

class Graphic;
class Image;
class TButton;
class Text;
struct Sprite;

template <class Event>
struct RewardedPanelEvent : GEvent<Event> {
  bool ThrowAnalytics = true;
  std::string origin;
  int levelID = 0;
  std::optional<int> RouletteID;
};
struct GEvent_RewardedOptionGaveToPlayer : RewardedPanelEvent<GEvent_RewardedOptionGaveToPlayer> {};
struct GEvent_PlayerWatchedRewarded : RewardedPanelEvent<GEvent_PlayerWatchedRewarded> {};

// The two buttons under an offer: one takes the plain amount, and one shows a video for a larger
// amount. The panel books nothing. It answers its owner once, and the owner pays.
class RewardPanel : public Component {
 public:
  using Callback = std::function<void(int amount, bool watched)>;
  using RecordCallback = std::function<void(const RewardData&, bool watched)>;

  Ref<TButton> RewardedButton, NormalButton;
  std::vector<Ref<TButton>> ExtraInteractableButtons;
  Ref<Node> AdIconGO;
  Ref<Node> Normal_Claim_GO, Normal_Continue_GO;  // the plain button's two faces
  // All of these are optional.
  Ref<TButton> BackPopUpButton;
  Ref<Text> RewardAmountText, NormalAmountText;
  Ref<Image> CurrencyImage_Normal, CurrencyImage_Rewarded;
  Ref<Node> UILoadingGO, UINotLoading;
  std::vector<Ref<Graphic>> UI_To_greyout, UI_To_greyout_dark;  // while a video loads
  Color GreyColor, GreyColor_Dark;
  std::string Analytics_Origin = "Chest";
  Signal<> OnRewardedClicked, OnNormalClicked, OnVideoError;

  void Initialize(int normalAmount, int rewardAmount, Callback callback,
                  std::string analyticsOrigin, const Sprite* CurrencySprite);
  // An offer that pays only for the video.
  void Initialize(int rewardAmount, Callback callback, std::string analyticsOrigin,
                  const Sprite* CurrencySprite);
  void Initialize(const RewardData& data, RecordCallback callback, std::string analyticsOrigin,
                  const Sprite* CurrencySprite);
  void Initialize(int normalAmount, int rewardAmount, Callback callback,
                  const std::string& CurrencySprite_key, std::string analyticsOrigin);
  void Initialize(int normalAmount, Callback callback, const std::string& CurrencySprite_key,
                  std::string analyticsOrigin);

  void RewardButtonClicked();
  void NormalClicked();
  void ClosePanel(int amount, bool wasRewarded);
  // From a video's start until it is paid or given up. The owner must not close meanwhile.
  bool IsShowingVideo() const { return showingVideo_; }

  bool interactable() const { return _interactable; }
  // Offline the buttons stay on, so that a press can explain why there is no video.
  void SetInteractable(bool active);
  void UnSubscribe();
  void OnDisabled() override { UnSubscribe(); }

 private:
  void Subscribe();
  void ShowPlainFace(bool claims);
  Routine WaitForVideo();
  void ShowVideo();
  void GiveUpVideo();
  void Rewarded_Listener();
  void AdClosed_Listener();
  void Set_UI_Loading_Listener();
  void Set_UI_NotLoading_Listener();
  void GreyOut(const std::vector<Ref<Graphic>>& graphics, Color grey);
  void ShowLoading(bool loading);
  template <class Event>
  void Announce(const char* description) const;

  Callback _callback;
  int _myReward = 0;
  int _myNormalAmount = 0;
  bool userRewarded = false;
  bool showingVideo_ = false;
  bool _interactable = true;
  RoutineHandle waiting_;
  std::vector<std::pair<Ref<Graphic>, Color>> oldColors;
};

}  // namespace quillet
