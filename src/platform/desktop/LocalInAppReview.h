#pragma once

#include "platform/services/InAppReview.h"

namespace quillet {

// A dialog in the place of the store's sheet. The answer goes no further than the journal.
class LocalInAppReview : public InAppReview {
 public:
  void CreateReviewManager() override {}
  void RequestReviewFlow(
      std::function<void(const std::string& error, int reviewInfo)> answer) override;
  void LaunchReviewFlow(int reviewInfo,
                        std::function<void(const std::string& error)> answer) override;

 private:
  int requests_ = 0;
};

}  // namespace quillet
