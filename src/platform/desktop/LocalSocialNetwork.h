/*
 * Declares a social network whose only state is whether its start has completed; it is an Object
 * as well, so that Init can hold a Ref to it.
 */
#pragma once

#include "platform/services/SocialNetwork.h"

namespace quillet {

// Every call goes no further than the journal.
class LocalSocialNetwork : public SocialNetwork, public Object {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(Action onInitComplete) override;
  std::string AppId() const override { return {}; }
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const Json& parameters) override;
  void SetDataProcessingOptions(const DataProcessingOptions& options) override;

 private:
  // Set by the step that Init posts, not by Init itself.
  bool initialized_ = false;
};

}  // namespace quillet
