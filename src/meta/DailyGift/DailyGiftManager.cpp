/*
 * Answers the gift's rules from the remote settings at each call, and has the schedule parsed
 * again when those settings change, since the base class keeps the parsed list.
 */
#include "meta/DailyGift/DailyGiftManager.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "meta/DailyGift/DailyGiftData.h"

namespace quillet {
namespace {

constexpr float kRefreshDelay = 0.3f;

const DailyGiftData& Settings() { return RemoteConfigManager::DailyGift(); }

}  // namespace

std::string DailyGiftManager::DailyGifts_Serialized() const { return Settings().dailyGifts; }
bool DailyGiftManager::ResetOnFail() const { return Settings().resetOnFail == 1; }
bool DailyGiftManager::StartsReclamaible() const { return Settings().startReclaimable == 1; }
bool DailyGiftManager::ResetsOnFinish() const { return Settings().resetOnFinish == 1; }

void DailyGiftManager::Initialize() {
  DailyGiftManager_Template::Initialize();
  RemoteConfigManager::OnUpdated->AddWhileEnabled(this, &DailyGiftManager::UpdateData);
}

void DailyGiftManager::UpdateData() {
  // Until the delay is over, DailyGiftScheduleList still answers the old days, while the rules
  // already follow the new settings.
  StartRoutine(After(Seconds(kRefreshDelay), [this] { DoSchedule(); }));
}

void DailyGiftInitialize::Initialize(const OstrelInitParameters& parameters) {
  // Callback comes after Initialize, so whoever waits for it finds the schedule parsed.
  parameters.gameObject->Add<DailyGiftManager>().Initialize();
  parameters.Callback();
}

}  // namespace quillet
