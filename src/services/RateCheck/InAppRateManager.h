#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"
#include "services/RateCheck/RateCheckAppFocusHelper.h"

namespace quillet {

// Drives the store's in-app review: it loads one ahead of time and shows it when the rate check
// asks. After one failure it gives up for the rest of the run.
class InAppRateManager {
 public:
  static constexpr bool CanReviewBeDelayed = true;

  static inline PerRun<bool> Initialized;
  static inline PerRun<bool> IARFailed;
  static inline PerRun<bool> DelayedReview;  // one was wanted while none was loaded
  static inline PerRun<bool> OutForReview;   // so coming back is no return to the game
  // A launched review is over. True if the app lost its focus, which means the sheet was seen.
  static inline PerRun<Signal<bool>> OnReview;

  static void Initialize(std::shared_ptr<RateCheckAppFocusHelper> helper);
  // Says at once whether a review is being launched.
  static void ShowRateNow(const std::function<void(bool)>& callback);

 private:
  static bool CanDoIAR();
  static bool HasToPreload(int level);
  static void CheckPreloadReview(int level);
  static void LoadAReview();
  static Routine Launch();
  static void Fail(std::string_view what, std::string_view error);

  static inline PerRun<std::shared_ptr<RateCheckAppFocusHelper>> focusHelper;
  static inline PerRun<std::optional<int>> reviewInfo;  // loaded, and good for one launch
  static inline PerRun<bool> Loading;
};

}  // namespace quillet
