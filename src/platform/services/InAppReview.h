#pragma once

#include <functional>
#include <string>

namespace quillet {

// The store's review sheet. An error is the name of its code, and empty when all went well.
class InAppReview {
 public:
  virtual ~InAppReview() = default;

  virtual void CreateReviewManager() = 0;  // throws when there can be none
  virtual void RequestReviewFlow(
      std::function<void(const std::string& error, int reviewInfo)> answer) = 0;
  // Answers when the sheet is gone. The store may choose not to show it at all.
  virtual void LaunchReviewFlow(int reviewInfo,
                                std::function<void(const std::string& error)> answer) = 0;
};

}  // namespace quillet
