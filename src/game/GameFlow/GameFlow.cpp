#include "game/GameFlow/GameFlow.h"

#include "foundation/persistence/Profile.h"
#include "services/Analytics/Analytics_Template.h"
#include "services/consent/OstrelCMPManager.h"

namespace quillet {
namespace {

// The version that began to count rewarded videos apart, and to keep consent in a manager.
constexpr int kConsentManagerVersion = 12;

}  // namespace

void GameFlow::GoToGame(int /*level_id*/) {
  Analytics_Template::LaunchCustomEvent("Game_Init");
  GameFlow_Template::GoToGame(kNextLevel);
}

void GameFlow::AdaptGame(int version) {
  if (version != kConsentManagerVersion) return;
  Profile& profile = *GetProfile();
  profile.amountOfRewardedsSeen =
      profile.AnalyticsCount().ValueOr("Rewarded", profile.amountOfRewardedsSeen);
  OstrelCMP::OstrelCMPManager::AdaptFromOld();
}

}  // namespace quillet
