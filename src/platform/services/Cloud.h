#pragma once

#include <functional>
#include <string>

namespace quillet {

// The SDK that carries crash reporting, analytics and remote configuration. None of them may be
// called before its check has succeeded.
class Cloud {
 public:
  static constexpr int kAvailable = 0;

  virtual ~Cloud() = default;
  virtual void CheckAndFixDependencies(std::function<void(int status)> answer) = 0;
  virtual std::string DefaultApp() const = 0;
};

}  // namespace quillet
