/*
 * Stands in for a review in two steps: a request hands out a number, and a launch shows a dialog
 * and journals that number.
 */
#include "platform/desktop/LocalInAppReview.h"

#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"

namespace quillet {

void LocalInAppReview::RequestReviewFlow(std::function<void(const std::string&, int)> answer) {
  Service<Journal>().Record("review", "request");
  // Counted as the lambda is made, not when it runs, so each request keeps its own number: 1, then
  // 2.
  PostToMainThread([answer, info = ++requests_] { answer("", info); });
}

void LocalInAppReview::LaunchReviewFlow(int reviewInfo,
                                        std::function<void(const std::string&)> answer) {
  Service<Journal>().Record("review", "launch", Json::Object({{"request", reviewInfo}}));
  HostDialog sheet{"InAppReview",
                   "<POPUP_RATE_TITLE>",
                   "<HOST_REVIEW_TEXT>",
                   {"<POPUP_YES>", "<POPUP_RATE_NO>"}};
  Service<HostOverlay>().ShowDialog(std::move(sheet), [answer](int choice) {
    // Only the first button, at position 0, counts as liked.
    Service<Journal>().Record("review", "closed", Json::Object({{"liked", choice == 0}}));
    answer("");
  });
}

}  // namespace quillet
