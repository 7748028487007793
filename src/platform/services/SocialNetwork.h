#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Signal.h"

namespace quillet {

// The social network's SDK: app events, and how far its ads may use the player's data.
class SocialNetwork {
 public:
  struct DataProcessingOptions {
    std::vector<std::string> options;  // none sets no limit
    std::optional<int> country;
    std::optional<int> state;
  };

  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(Action onInitComplete) = 0;
  virtual std::string AppId() const = 0;  // empty when none is configured
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const Json& parameters) = 0;
  virtual void SetDataProcessingOptions(const DataProcessingOptions& options) = 0;
};

}  // namespace quillet
