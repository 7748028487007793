/*
 * Holds remote settings in three layers: defaults given in code, the object fetched last, and the
 * object in force. Fetch only parks its answer in fetched_; Activate moves it into active_ and
 * writes it to the store file, which the constructor reads at the next start. AllValues lays
 * active_ over the defaults, so fetched values stay invisible until they are activated.
 */
#include "platform/desktop/WebRemoteConfig.h"

#include <fmt/core.h>

#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"

namespace quillet {

namespace {

void Record(std::string_view call, Json args = Json::Object()) {
  Service<Journal>().Record("remote_config", call, std::move(args));
}

std::string StorePath() { return Service<Files>().DataFolder() + "/remote_config.json"; }

std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

// Measures a string by its own bytes and another value by its JSON text. 65536 bytes are kept;
// 65537 are refused.
Json WithoutOversizedValues(const Json& values) {
  Json kept = Json::Object();
  for (size_t i = 0; i < values.Size(); ++i) {
    const std::string& key = values.Keys()[i];
    const size_t length = TextOf(values[i]).size();
    if (length <= WebRemoteConfig::kLongestValue) {
      kept.Append(key, values[i]);
      continue;
    }
    Log::Warning(fmt::format("The remote value of {} is refused: {} bytes, where {} are the most",
                             key, length, WebRemoteConfig::kLongestValue));
    Record("refuse", Json::Object({{"key", key}, {"bytes", length}}));
  }
  return kept;
}

}  // namespace

// The file passes the same size limit as a download. A read or parse that throws leaves active_ as
// it was, so the defaults still serve.
WebRemoteConfig::WebRemoteConfig() {
  try {
    if (Service<Files>().Exists(StorePath()))
      active_ = WithoutOversizedValues(Json::Parse(Service<Files>().Read(StorePath())));
  } catch (const std::runtime_error& failure) {
    Log::Warning(std::string("The kept remote values cannot be read: ") + failure.what());
  }
}

void WebRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults, Action done) {
  Record("set_defaults", Json::Object({{"keys", defaults.size()}}));
  defaults_ = std::move(defaults);
  PostToMainThread(std::move(done));
}

void WebRemoteConfig::Fetch(TimeSpan /*cacheExpiration*/, std::function<void(bool)> done) {
  Service<Http>().Send({.url = Service<HostSettings>().remoteConfigUrl,
                        .timeoutSeconds = kTimeOutSeconds,
                        .mayReadFile = true},
                       [self = Ref(this), done](const HttpResponse& response) {
                         // The answer may come after this object is gone; then `done` is not
                         // called at all.
                         if (self) done(self->Receive(response));
                       });
}

bool WebRemoteConfig::Receive(const HttpResponse& response) {
  std::optional<Json> values = response.Succeeded() ? Json::TryParse(response.body) : std::nullopt;
  const bool usable = values && values->IsObject();
  Record("fetch",
         Json::Object({{"ok", usable}, {"status", response.status}, {"error", response.error}}));
  // A failed fetch keeps the values and the time of the last good one.
  if (!usable) return false;
  fetched_ = WithoutOversizedValues(*values);
  fetchTime_ = DateTime::UtcNow();
  return true;
}

void WebRemoteConfig::Activate(Action done) {
  Record("activate");
  PostToMainThread(std::move(done));
  // `done` is posted even when nothing was fetched. Emptying fetched_ below keeps a second
  // Activate from writing the same file again.
  if (!fetched_) return;
  active_ = *std::exchange(fetched_, std::nullopt);
  Service<Files>().WriteInTurn(StorePath(), active_.Dump(), [](const std::string& failure) {
    Log::Warning("The remote values cannot be kept: " + failure);
  });
}

std::map<std::string, ConfigValue> WebRemoteConfig::AllValues() const {
  std::map<std::string, ConfigValue> values;
  // Defaults go in first, so that a remote value under the same key replaces both text and source.
  for (const auto& [key, text] : defaults_) values[key] = {text, ConfigValue::Source::kDefault};
  for (size_t i = 0; i < active_.Keys().size(); ++i) {
    values[active_.Keys()[i]] = {TextOf(active_[i]), ConfigValue::Source::kRemote};
  }
  return values;
}

}  // namespace quillet
