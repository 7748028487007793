#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Signal.h"

namespace quillet {

// One value of the remote configuration, and where it came from.
struct ConfigValue {
  enum class Source { kStatic, kRemote, kDefault };  // static: nobody knows the key

  std::string text;
  Source source = Source::kStatic;

  // These throw std::invalid_argument when the text is of another kind.
  bool BooleanValue() const;
  double DoubleValue() const;
  int64_t LongValue() const;
};

// Settings that a server can change. Fetched values come into force when they are activated, and
// stay in force over later runs; every other key has the app's default. Each request is answered
// once, on the main thread, never inside the call. Only a fetch needs the cloud to be usable.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(std::map<std::string, std::string> defaults, Action done) = 0;
  // Values that were fetched less than `cacheExpiration` ago may be used again.
  virtual void Fetch(TimeSpan cacheExpiration, std::function<void(bool fetched)> done) = 0;
  virtual void Activate(Action done) = 0;

  virtual std::map<std::string, ConfigValue> AllValues() const = 0;
  virtual std::optional<DateTime> FetchTime() const = 0;  // of the last good fetch; universal
};

}  // namespace quillet
