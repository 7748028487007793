#pragma once

#include <optional>
#include <string>

#include "foundation/RemoteConfig/RemoteConfigManager_Template.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"
#include "foundation/persistence/SerializableDictionary.h"
#include "foundation/trace/Trace.h"

namespace quillet {

// The texts of all the remote keys that have no record class, such as the level orders.
class RC_RawString_RCSettings : public RemoteConfigModel {
 public:
  static constexpr std::string_view RC_KEY = "RAW";
  std::string_view key() const override { return RC_KEY; }

  void SetRawString(const std::string& key, std::string value) { raw_[key] = std::move(value); }
  bool ContainsRawKey(const std::string& key) const { return raw_.ContainsKey(key); }
  const std::string* GetRawKey(const std::string& key) const { return raw_.Find(key); }

  // A key that is not held here is looked for in the service.
  template <RCValueType T>
  std::optional<T> TryGetRawValue(const std::string& key) const {
    if (const std::string* text = GetRawKey(key)) {
      const RCParseResult<T> parsed = TryParseStringValue<T>(*text);
      return parsed.IsOK() ? std::optional(parsed.Value) : std::nullopt;
    }
    if (RemoteConfigManager_Template::KeyExists(key))
      return RemoteConfigManager_Template::GetValue<T>(key);
    Trace::LogErrorFormat("RC: Key {} (Raw) is not present in RC", key);
    return std::nullopt;
  }

 private:
  SerializableDictionary<std::string, std::string> raw_;
};

}  // namespace quillet
