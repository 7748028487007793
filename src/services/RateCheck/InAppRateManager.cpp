/*
 * Loads a store review when a session near the required level begins, and launches it on request.
 * The state is shared by the whole run: reviewInfo holds the loaded review, Loading bars a second
 * request, and IARFailed turns USE_IAR off, which stops both loading and launching. Launch runs as
 * a routine over several frames and reports its end through OnReview.
 */
#include "services/RateCheck/InAppRateManager.h"

#include "foundation/device/DeviceContext.h"
#include "foundation/device/OstrelAndroidUtils.h"
#include "foundation/events/GameFlowEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/services/InAppReview.h"
#include "services/RateCheck/RateCheckManager.h"

namespace quillet {
namespace {

constexpr double kWaitForLateFocus = 0.5;

}  // namespace

void InAppRateManager::Initialize(std::shared_ptr<RateCheckAppFocusHelper> helper) {
  focusHelper = std::move(helper);
  if (!RateCheckManager::USE_IAR() || !OstrelAndroidUtils::IsPlayServicesAvailable()) return;
  try {
    Service<InAppReview>().CreateReviewManager();
  } catch (const std::exception& error) {
    // The set-up goes on after a failure and Initialized still becomes true; it is IARFailed that
    // keeps CanDoIAR false.
    Fail("IAR: Failed to initialize: ReviewManager: ", error.what());
  }
  Initialized = true;
  GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(
      [](const GEvent_GF_PlayerGoesIntoNewSession& session) {
        CheckPreloadReview(session.level_id);
      });
}

void InAppRateManager::Fail(std::string_view what, std::string_view error) {
  IARFailed = true;
  Trace::LogError_NoReport(fmt::format("{}{}", what, error));
}

bool InAppRateManager::CanDoIAR() {
  return Initialized && DeviceContext::HasInternet() && RateCheckManager::USE_IAR();
}

bool InAppRateManager::HasToPreload(int level) {
  // Loads one level ahead: with a minimum of 10, level 9 already qualifies. LastRate holds the
  // moment from which asking is allowed again, and the sum is made in a wider type so that it
  // cannot overflow.
  return level + 1LL >= RateCheckManager::IARMinLevel() &&
         Profile::instance()->LastRate() < DateTime::Now();
}

void InAppRateManager::CheckPreloadReview(int level) {
  if (HasToPreload(level)) LoadAReview();
}

void InAppRateManager::LoadAReview() {
  // The exchange stands last, so Loading is raised only when a request really goes out.
  if (!CanDoIAR() || *reviewInfo || std::exchange(*Loading, true)) return;
  Trace::Report("IAR: Requesting ReviewFlow");
  Service<InAppReview>().RequestReviewFlow([](const std::string& error, int info) {
    // Cleared on success and failure alike, or no later request could start.
    Loading = false;
    if (!error.empty()) return Fail("IAR: Failed loading Review: ", error);
    reviewInfo = info;
  });
}

void InAppRateManager::ShowRateNow(const std::function<void(bool)>& callback) {
  if (!CanDoIAR()) return callback(false);
  // Remembers the missed chance, which lets Check_IAR try again on a later level even if no review
  // is due there. A launch clears it.
  DelayedReview = !*reviewInfo;
  if (DelayedReview) {
    Trace::LogWarning(
        "IAR: Review could not be launch! reviewInfo is null. Will try a Delayed Review on the "
        "next level.");
    LoadAReview();
    return callback(false);
  }
  OutForReview = true;
  callback(true);
  StartTask(Launch());
}

Routine InAppRateManager::Launch() {
  Object listener;
  // Any focus notice during the review sets this, whichever way the focus went.
  bool leftApp = false;
  (*focusHelper)->OnAppFocus.Add(&listener, [&leftApp] { leftApp = true; });

  Trace::Report("IAR: Launching ReviewFlow");
  // Shared with the callback, which may fire in a later frame. No value means still waiting, and
  // an empty text means success.
  const auto error = std::make_shared<std::optional<std::string>>();
  Service<InAppReview>().LaunchReviewFlow(**reviewInfo,
                                          [error](const std::string& code) { *error = code; });
  while (!*error) co_await NextFrame();
  // Dropped before the error is looked at, so a failed review is not launched again either.
  reviewInfo->reset();
  if (!(*error)->empty()) Fail("IAR: Failed Initiating Review: ", **error);

  co_await NextFrame();
  OutForReview = false;
  // The focus notice may come after the launch has reported its end, so it gets half a second more
  // before the answer is false.
  if (!leftApp) co_await Seconds(kWaitForLateFocus);
  OnReview->Fire(leftApp);
}

}  // namespace quillet
