#pragma once

#include <vector>

#include "foundation/utils/ImageDictionary.h"
#include "platform/engine/Component.h"

namespace quillet {

class Image;
class Text;

// Offers coins for a video, and pays them through the chest. A press waits a little for a video
// that is not loaded yet.
class AdButton : public Component {
 public:
  bool ForceActive = false;  // whatever the remote settings and the level say
  bool NoPlus = false;
  Ref<Node> MainPanel;
  Ref<Node> Loader;
  Ref<Node> iconLoading;
  Ref<Text> CoinsText;
  Ref<Image> RewardsImage;
  ImageSerDic ImageDic;
  std::vector<Ref<Node>> hiTierGos;

  static int RewardedAmount_Normal();
  static int RewardedAmount_HiTier();

  void DoReward();
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void WriteAmount();
  void ShowTier(bool hiTier);
  void ShowSelectedTier();
  void FollowLoads();
  void OnStoppedLoading(bool loaded);
  Routine WaitForVideo();
  void CloseLoader();
  void ShowVideo();
  void OnVideoClosed();
  void Pay(int coins);

  RoutineHandle timeoutCor;
  bool showingVideo_ = false;
};

}  // namespace quillet
