/*
 * Reads the current level's ID, and takes a listener off the five signals of the rewarded video in
 * one call.
 */
#include "meta/rewards/VideoNotices.h"

#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"

namespace quillet {

// Needs a running session, as neither step of the way to it is checked.
int CurrentLevelID() { return GameFlow::i()->CurrentSession->Parameters().ID; }

void StopHearingVideos(const Object* listener) {
  SmartRewardedVideo::OnHiTierLoaded->RemoveAll(listener);
  SmartRewardedVideo::OnStartedLoading->RemoveAll(listener);
  SmartRewardedVideo::OnStoppedLoading->RemoveAll(listener);
  SmartRewardedVideo::OnRewarded->RemoveAll(listener);
  SmartRewardedVideo::OnClosed->RemoveAll(listener);
}

}  // namespace quillet
