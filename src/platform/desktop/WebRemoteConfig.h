#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/Json.h"
#include "platform/services/RemoteConfigService.h"

namespace quillet {

struct HttpResponse;

// Remote configuration from any static web host: one JSON object of keys and values, at the host
// setting "remote_config.url". The activated object is kept in the data folder. Such a host has no
// quota to spare, so every fetch asks it anew. A value longer than any that a game needs is refused
// with one line in the log, and the key keeps its default.
class WebRemoteConfig : public RemoteConfigService, public Object {
 public:
  static constexpr double kTimeOutSeconds = 5;
  static constexpr size_t kLongestValue = 64 * 1024;  // bytes of its text

  WebRemoteConfig();

  void SetDefaults(std::map<std::string, std::string> defaults, Action done) override;
  void Fetch(TimeSpan cacheExpiration, std::function<void(bool fetched)> done) override;
  void Activate(Action done) override;

  std::map<std::string, ConfigValue> AllValues() const override;
  std::optional<DateTime> FetchTime() const override { return fetchTime_; }

 private:
  bool Receive(const HttpResponse& response);

  std::map<std::string, std::string> defaults_;
  Json active_;
  std::optional<Json> fetched_;
  std::optional<DateTime> fetchTime_;
};

}  // namespace quillet
