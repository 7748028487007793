#pragma once

#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"

// What the offers of a rewarded video have in common.
namespace quillet {

// How long a press on a video button waits for one to load.
inline constexpr float kVideoWaitSeconds = 4;

inline int CurrentLevelID() { return GameFlow::i()->CurrentSession->Parameters().ID; }

// Ends all of a component's listening to the rewarded video.
inline void StopHearingVideos(const Object* listener) {
  SmartRewardedVideo::OnHiTierLoaded->RemoveAll(listener);
  SmartRewardedVideo::OnStartedLoading->RemoveAll(listener);
  SmartRewardedVideo::OnStoppedLoading->RemoveAll(listener);
  SmartRewardedVideo::OnRewarded->RemoveAll(listener);
  SmartRewardedVideo::OnClosed->RemoveAll(listener);
}

}  // namespace quillet
