#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RemoteConfig/DefaultsTable.h"
#include "foundation/RemoteConfig/RCParseResult.h"
#include "platform/engine/Component.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class RC_RawString_RCSettings;
class RemoteConfig_Profile;
struct OstrelInitParameters;
struct RemoteConfigModel;
enum class OstrelInitStatus;

// Brings the remote settings. It starts from the cached records, hands the defaults table to the
// remote-configuration service, fetches, turns each key into its record and caches those again.
// Whatever fails on the way, the start-up ends with the best records at hand.
class RemoteConfigManager_Template : public Component {
 public:
  using Model = std::shared_ptr<RemoteConfigModel>;
  using Defaults = DefaultsTable::Values;
  using AllDefaults = DefaultsTable::Rows;

  static constexpr char csvfolder[] = "Assets/OstrelPlugins/RemoteConfig/Resources";
  static constexpr char csvfileName[] = "Default_RC";
  static constexpr char csvextension[] = "csv";

  // Fired after a fetch has been applied: with true at start-up, with false later.
  static inline PerRun<Signal<bool>> OnUpdated;
  static inline PerRun<bool> isRemoteConfigInitialized;
  static inline PerRun<bool> firstUpdate;
  static inline PerRun<bool> UpToDate;  // the app is new enough for the remote values

  void Initialize(int AppProfileVersion, const OstrelInitParameters& initParams);
  void Initialize(int AppProfileVersion, bool ForceNewProfile,
                  const OstrelInitParameters& initParams);
  // With `ForceNewProfile` the cache is not read.
  void Initialize(int AppProfileVersion, bool ForceNewProfile, Action callback);
  // Fetches again, and tells whether that worked.
  static void UpdateRemoteConfig(std::function<void(bool)> callback);
  // Rebuilds one key's record from the service's current text, without saving.
  static void ForceUpdateKey(const std::string& key);

  static RemoteConfig_Profile& Profile_RCSettings();
  static bool SetSetting(const Model& item);
  static RC_RawString_RCSettings* RawKeys();  // null until the first refresh

  // The service's value, else the hard-coded default, else the table's. A failure is reported and
  // gives T{}.
  template <RCValueType T>
  static T GetValue(const std::string& id);
  static ConfigValue GetValue(const std::string& id);
  static bool KeyExists(const std::string& id);
  static std::vector<std::string> GetAllKeys();
  static bool IsHardcoded(std::string_view key) { return GetHardcodedValue(key).has_value(); }
  static std::optional<std::string> GetHardcodedValue(std::string_view key);

  // The table and the hard-coded defaults; nothing when the table is missing or unusable.
  static std::optional<Defaults> GetDefaultsSync();
  static std::optional<AllDefaults> GetAllDefaultsSync();
  static void GetDefaults(std::function<void(std::optional<Defaults>)> callback);
  static void GetAllDefaults(std::function<void(std::optional<AllDefaults>)> callback);
  static std::string CSVLocation();
  static bool DependencyChecked();

  // Turns a key's text into its record, or throws. `instance` says where the text is from.
  virtual Model Deserialize_RCModel(const std::string& key, const std::string& value,
                                    const std::string& instance) = 0;

  void OnDisabled() override;

 protected:
  virtual void RCUpdated(bool /*firstUpdate*/) {}
  // Keeps a text that has no record class, in the raw record of its instance.
  Model CacheRawString(const std::string& key, const std::string& value, const std::string& ins);

  static inline PerRun<Ref<RemoteConfigManager_Template>> instance_;

 private:
  struct Models {
    std::vector<Model> defaults;
    std::vector<Model> updated;
  };

  static void UpdateValues() { firstUpdate = true; }
  static void CaptureValues();
  static Defaults HardcodedOnly();
  static const DefaultValue* FindDefault(const std::string& id);
  static void WaitForFetching(std::function<void(bool)> refresh);
  static int RemoteAppVersion();
  static Routine CheckProductionValues();

  void InitializeRemoteConfig();
  void SetDefaultsAndFetch(std::optional<Defaults> table);
  void AfterFetching_Init(bool updatedSuccesfully);
  void Init_RCMODELS(bool offline);
  Models Get_RC_InitialSettings(bool offline);
  Model TryDeserialize(const std::string& key, const std::string& value,
                       const std::string& instance);

  static inline PerRun<std::shared_ptr<RemoteConfig_Profile>> cache_;
  static inline PerRun<std::optional<Defaults>> defaults;
  static inline PerRun<std::optional<std::map<std::string, ConfigValue>>> configValuesDic;
  static inline PerRun<bool> tried;

  int Profile_VersionCode = 0;
  Action firstInitCallback;
  std::function<void(OstrelInitStatus)> reportStatus_ = [](OstrelInitStatus) {};
  std::map<std::string, std::shared_ptr<RC_RawString_RCSettings>> rawInstancesDic;
};

}  // namespace quillet
