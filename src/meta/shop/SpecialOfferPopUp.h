#pragma once

#include "foundation/persistence/SerializableDictionary.h"
#include "meta/rewards/RewardSlateView.h"
#include "platform/engine/PerRun.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Animator;
class Template_Animation_UIPanel;

// One reward of the offer. Its animator brings it in on the boolean "active".
class SpecialOffer_Reward_Slate : public RewardSlateView {
 public:
  Ref<Animator> myAnimator;
  Action After_Open_Anim_Callback;

  bool Initialize(const RewardData& data);  // false when it cannot be shown
  void ActivateSlate(bool VideoAd_watched);
  void ANIMATOR_OPEN_ANIM_FINISHED() { CallOnce(After_Open_Anim_Callback); }
};

// The offer's main button, which comes in the same way.
class SpecialOfferPopUp_Animator_Controller : public Component {
 public:
  Ref<Animator> myAnim;
  ShineAnimation ShineAnim;
  Action After_Anim_Callback;

  void ANIMATOR_OPEN_FINISHED() { CallOnce(After_Anim_Callback); }
  void ANIMATOR_PLAY_SHINE_ANIMATION() { StartRoutine(ShineAnim.Sweep()); }
};

using Reward_Offer_Dic = SerializableDictionary<std::string, Ref<SpecialOffer_Reward_Slate>>;

// Presents the special offer's rewards one by one. It can be closed once they are all there.
class SpecialOfferPopUp : public AdvancedPopUp {
 public:
  static inline PerRun<std::vector<RewardData>> rewardsToGive;
  static inline PerRun<Signal<>> OnPopUpClosed;  // fired once, then cleared

  Ref<Node> TopRow, BottomRow;
  Ref<SpecialOfferPopUp_Animator_Controller> mainButton;
  Reward_Offer_Dic SlatesDic;  // by currency, in the order in which they appear
  Ref<Template_Animation_UIPanel> AnimPanel;
  Ref<Node> Debug_Panel;  // optional

  void InitializePopUp() override;
  void ClosePopUp() override;

 private:
  void GenerateUI();
  void LaunchRewardSlateAnimation(size_t index);
  void SetClosable(bool closable) { closeClickable = AndroidBackClosable = closable; }
  void FinishClosing();

  std::vector<Ref<SpecialOffer_Reward_Slate>> Used_Slates;
  bool closeClickable = false;
};

}  // namespace quillet
