/*
 * Turns pairs of key and text into typed settings. Set wraps a pair in a Value, whose As methods
 * parse and check the text and throw through Require, so a field changes only once its text has
 * passed. SetAll sends each member of a JSON object through Set in turn, so a bad member stops the
 * rest but leaves those before it applied.
 */
#include "platform/desktop/HostSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

// The text given for one key, to be read as whatever that key takes.
struct Value {
  // Both are views of Set's arguments, so a Value must not outlive that call.
  std::string_view key;
  std::string_view text;

  // Does not quote the text: an address may hold a secret.
  void Require(bool good, std::string_view wanted) const {
    if (!good) throw std::invalid_argument(fmt::format("The setting '{}' takes {}", key, wanted));
  }

  bool AsFlag() const {
    Require(text == "true" || text == "false", "true or false");
    return text == "true";
  }
  int AsCount() const {
    // Text that is no number becomes -1 and fails the same check as a negative one.
    const int count = Strings::ParseInt(text).value_or(-1);
    Require(count >= 0, "a whole number, 0 or more");
    return count;
  }
  double AsSeconds() const {
    const double seconds = Strings::ParseDouble(text).value_or(-1);
    Require(seconds >= 0, "a number of seconds, 0 or more");
    return seconds;
  }
  std::string AsCode(size_t mostLetters) const {
    std::string code = Unicode::ToLower(text);
    const bool letters = std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    // Empty text passes, and clears the code. With a limit of 2, "ES" becomes "es", while "e" and
    // "spa" are refused.
    Require(letters && code.size() != 1 && code.size() <= mostLetters, "a code such as es");
    return code;
  }
  std::string AsAddress() const {
    Require(text.empty() || text.starts_with("https://") || text.starts_with("http://") ||
                text.starts_with("file://"),
            "an https, http or file address");
    return std::string(text);
  }
  HostSettings::AdOutcome AsAdOutcome() const {
    if (text == "no_fill") return HostSettings::AdOutcome::kNoFill;
    if (text == "fail_show") return HostSettings::AdOutcome::kFailShow;
    Require(text == "fill", "fill, no_fill or fail_show");
    return HostSettings::AdOutcome::kFill;
  }
};

}  // namespace

void HostSettings::Set(std::string_view key, std::string_view text) {
  const Value value{key, text};
  if (key == "device.language") {
    language = value.AsCode(3);
  } else if (key == "device.country") {
    country = Unicode::ToUpper(value.AsCode(2));
  } else if (key == "device.online") {
    online = value.AsFlag();
  } else if (key == "device.api_level") {
    apiLevel = value.AsCount();
  } else if (key == "device.notifications_allowed") {
    notificationsAllowed = value.AsFlag();
  } else if (key == "remote_config.url") {
    remoteConfigUrl = value.AsAddress();
  } else if (key == "time.url") {
    timeUrl = value.AsAddress();
  } else if (key == "ads.outcome") {
    adOutcome = value.AsAdOutcome();
  } else if (key == "ads.load_seconds") {
    adLoadSeconds = value.AsSeconds();
  } else if (key == "developer") {
    developer = value.AsFlag();
  } else {
    // Dumping the key as JSON quotes it and escapes line breaks, which keeps the message on one
    // line.
    throw std::invalid_argument(fmt::format("There is no setting {}", Json(key).Dump()));
  }
}

void HostSettings::SetAll(const Json& flatObject) {
  if (!flatObject.IsObject()) throw std::invalid_argument("The settings must be a JSON object");
  for (const std::string& key : flatObject.Keys()) {
    const Json& value = flatObject[key];
    // Other values go back to text, so 34 and "34" set the same level, and true the same flag as
    // "true". A null becomes "null", which no setting accepts.
    Set(key, value.IsString() ? value.AsString() : value.Dump());
  }
}

}  // namespace quillet
