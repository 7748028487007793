// The part of RemoteConfigManager_Template that reads the defaults and single values.

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

using Manager = RemoteConfigManager_Template;

std::map<std::string, ConfigValue> ServiceValues() {
  return Service<RemoteConfigService>().AllValues();
}

void ReportNotFound(const std::string& id) {
  Trace::LogErrorFormat("RemoteConfig Error! {} Cannot be found on the RemoteConfig", id);
}

}  // namespace

// Differs from the path that GetAllDefaultsSync reads: this one starts at csvfolder, that one at
// tables/.
std::string Manager::CSVLocation() {
  return fmt::format("{}/{}.{}", csvfolder, csvfileName, csvextension);
}

// Rows of the CSV win over the hardcoded texts, which are added only for the keys that the CSV
// lacks, each as a row of one value. When the file cannot be read or Read gives nothing, the
// result is null, and the hardcoded texts are not offered in its place.
std::optional<Manager::AllDefaults> Manager::GetAllDefaultsSync() {
  const auto csv = Resources::ReadFile(fmt::format("tables/{}.{}", csvfileName, csvextension));
  std::optional<AllDefaults> rows = csv ? DefaultsTable::Read(*csv) : std::nullopt;
  if (!rows) return std::nullopt;
  for (const auto& [key, value] : HardcodedOnly()) {
    if (!rows->ContainsKey(key)) rows->Add(key, {value});
  }
  return rows;
}

std::optional<Manager::Defaults> Manager::GetDefaultsSync() {
  const std::optional<AllDefaults> rows = GetAllDefaultsSync();
  if (!rows) return std::nullopt;
  Defaults table;
  // Only the first value of a row is kept, so a row with 5 and 8 gives 5. front() needs every row
  // to have at least one value.
  for (const auto& [key, values] : *rows) table.Add(key, values.front());
  return table;
}

// The callback runs on the next frame, not inside this call, and the table is read at that time
// too.
void Manager::GetDefaults(std::function<void(std::optional<Defaults>)> callback) {
  StartTask(After(NextFrame(), [callback] { callback(GetDefaultsSync()); }));
}

void Manager::GetAllDefaults(std::function<void(std::optional<AllDefaults>)> callback) {
  StartTask(After(NextFrame(), [callback] { callback(GetAllDefaultsSync()); }));
}

Manager::Defaults Manager::HardcodedOnly() {
  Defaults table;
  for (const auto& [key, text] : RemoteConfigManager::HardcodedDefaults) {
    table.Add(std::string(key), {std::string(text)});
  }
  return table;
}

std::optional<std::string> Manager::GetHardcodedValue(std::string_view key) {
  for (const auto& [name, text] : RemoteConfigManager::HardcodedDefaults) {
    if (name == key) return std::string(text);
  }
  return std::nullopt;
}

// ServiceValues returns its map by value, so for an unknown id the subscript adds an entry to a
// temporary, and the caller gets a default ConfigValue.
ConfigValue Manager::GetValue(const std::string& id) { return ServiceValues()[id]; }

bool Manager::KeyExists(const std::string& id) { return ServiceValues().contains(id); }

std::vector<std::string> Manager::GetAllKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : ServiceValues()) keys.push_back(key);
  return keys;
}

// Takes a snapshot of the service's values and erases the keys that the defaults lack; with no
// defaults loaded, no entry stays. The typed GetValue reads the snapshot, while the untyped one
// asks the service again on each call.
void Manager::CaptureValues() {
  std::erase_if(configValuesDic->emplace(ServiceValues()), [](const auto& entry) {
    return !*defaults || !(*defaults)->ContainsKey(entry.first);
  });
}

// Null, after a report, when the table does not have the key.
const DefaultValue* Manager::FindDefault(const std::string& id) {
  if (!*defaults) {
    Trace::LogWarningFormat(
        "RC: RC Variable {} was called before RC Initialization -> Forcing settings Load to access "
        "defaults",
        id);
    // A failed load leaves this null, so the next call tries again; after a good load the table is
    // reused.
    defaults = GetDefaultsSync();
  }
  if (!*defaults) {
    Trace::LogError("RC: RemoteConfigManager cannot load Defaults!");
    return nullptr;
  }
  const DefaultValue* value = (*defaults)->Find(id);
  if (!value) ReportNotFound(id);
  return value;
}

// The first source that has the id decides: the captured service values, then the hardcoded texts,
// then the defaults table. A text that does not parse is not made good from the next source.
template <RCValueType T>
T Manager::GetValue(const std::string& id) {
  // Tests for a missing snapshot, not for an empty one, so a snapshot without entries is not taken
  // again.
  if (!*configValuesDic) CaptureValues();
  if (const auto held = (*configValuesDic)->find(id); held != (*configValuesDic)->end()) {
    // The text is tried first and the whole ConfigValue second; the second result is returned as
    // it comes, with no report here.
    const auto parsed = TryParseStringValue<T>(held->second.text);
    return parsed.IsOK() ? parsed.Value : TryParseConfigValue<T>(held->second).Value;
  }

  if (const auto hardcoded = GetHardcodedValue(id)) {
    const auto parsed = TryParseStringValue<T>(*hardcoded);
    if (!parsed.IsOK()) {
      Trace::LogFormat("RC: ha fallado al transformar el valor 'hardcoded': {}", *hardcoded);
      Trace::LogErrorFormat("RemoteConfig Error: Cannot convert data on {} to {}", id,
                            kRCTypeName<T>);
    }
    return parsed.Value;
  }

  const DefaultValue* fallback = FindDefault(id);
  // FindDefault has already logged the reason. The caller gets a value-initialized T, which is 0
  // for int.
  if (!fallback) return {};
  const auto parsed = TryParseStringValue<T>(fallback->text);
  if (parsed.IsOK()) return parsed.Value;
  if constexpr (std::is_same_v<T, int>) {
    Trace::LogErrorFormat("RemoteConfig Error: data on {} is not {}", id, kRCTypeName<T>);
  } else {
    ReportNotFound(id);
  }
  return {};
}

// The template's body is in a .cpp file, so a type that other files ask for must be in this list,
// or the program does not link.
#define INSTANTIATE(T) template T Manager::GetValue<T>(const std::string&);
QUILLET_FOR_EACH_RC_VALUE_TYPE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace quillet
