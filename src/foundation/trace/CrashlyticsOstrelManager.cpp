/*
 * Gives crash reporting facts about the device at start, the player's identity once the profile is
 * loaded, and breadcrumbs when focus or memory use changes. Each report goes through the queue in
 * Firebase_Template, directly or by way of Trace, so it may be made before the cloud SDK is up.
 */
#include "foundation/trace/CrashlyticsOstrelManager.h"

#include "foundation/Corvel/OstrelContext.h"
#include "foundation/device/OstrelAndroidUtils.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Firebase_Template.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/services/CrashReporting.h"

namespace quillet {
namespace {

void SetFlag(const char* key, bool value) {
  Trace::RegisterCrashlyticsCustomKey(key, value ? "True" : "False");
}

}  // namespace

void CrashlyticsOstrelManager::OnStart() {
  StartRoutine(SendUserInfo());
  Application::OnMemoryUsage().Add(this, OnMemoryUsage);
  SetFlag("GPGS_status", OstrelAndroidUtils::IsPlayServicesAvailable());
  SetFlag("Vending_status", OstrelAndroidUtils::IsVendingAvailable());
}

void CrashlyticsOstrelManager::OnFocus(bool focused) {
  Trace::Report(focused ? "App Unpaused" : "App Paused");
  SetFlag("is_background", !focused);
}

Routine CrashlyticsOstrelManager::SendUserInfo() {
  while (!OstrelContext::IsOstrelReady(kDataLoadModule)) co_await NextFrame();
  co_await Seconds(1);
  Profile* profile = Profile::instance();
  // Without a profile the routine ends here, and the user id, the level and the new-player flag
  // are not sent.
  if (!profile) co_return;
  Firebase_Template::DoFirebaseAction(
      [id = profile->CrashlyticsUserID()] { Service<CrashReporting>().SetUserId(id); });
  Trace::RegisterCrashlyticsCustomKey("total_level_id_at_start",
                                      std::to_string(Profile::TotalLevelID()));
  SetFlag("is_new_user", profile->NewProfile);
}

void CrashlyticsOstrelManager::OnMemoryUsage(Application::MemoryUsage usage) {
  const bool critical = usage == Application::MemoryUsage::kCritical;
  Trace::Report(critical ? "Memory Critical" : "Memory High, but not Critical");
  Resources::UnloadUnused();
}

}  // namespace quillet
