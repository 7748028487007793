#pragma once

#include <memory>
#include <vector>

#include "foundation/events/EconomyEvents.h"
#include "platform/engine/Node.h"
#include "platform/engine/Record.h"

namespace quillet {

class Image;
class TButton;
class Text;

enum class RewardButtonType { Reward, NoReward };

// The multipliers of a video. Each refusal raises the next offer, and a watched video starts over.
struct RewardSettings {
  std::vector<int> rewardMultiplies{4, 6, 8};
  int numReward = 0;  // the present one; it lasts for the run
  QUILLET_RECORD(RewardSettings, (), rewardMultiplies, numReward);

  int GetCurrentReward();
};

// Two buttons that pay the coins of a GEvent_Reward_Show: as they are, or multiplied for a video.
class RewardButton : public Component {
 public:
  static constexpr char X[] = "Ad\nX";

  std::shared_ptr<RewardSettings> _rewardSettings;
  Ref<Text> _adRewardText;  // its parent is the multiplier's badge
  Ref<Text> _rewardText, _noRewardText;
  Ref<TButton> _rewardBtn, _noRewardBtn;
  Ref<Image> coinImage;
  bool _showButtonsOnInit = false;

  void ShowButtons(bool active);
  void ActiveButtons(bool active);
  void ShowAnimatedButtons(bool show);
  // The coins fly from `initialPos`, or else from this node.
  void OnSelectNoReward(const Node* initialPos = nullptr);
  void OnSelectReward(const Node* initialPos = nullptr);
  void ResetMultiplier();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Fill(const GEvent_Reward_Show& offer);
  int MultipliedReward() const;
  void ResetLoadingText();
  Routine AfterVideo();
  void Pay(RewardButtonType how);

  InfoReward _infoReward;
  int _reward = 0;  // what is being paid
  Vec2 _particlesPos;
  bool _rewardCompleted = false;
};

}  // namespace quillet
