/*
 * Runs the life of the remote settings, from the cached profile through defaults, fetch and
 * activation to freshly built records. Initialize loads the cache and, once the SDK's dependencies
 * are settled, InitializeRemoteConfig gets the defaults, SetDefaultsAndFetch passes them to the
 * service and AfterFetching_Init rebuilds the records and reports. UpdateRemoteConfig repeats the
 * fetch later without the start-up steps. The cache, the defaults and the current manager are
 * static state for the run, so the callbacks check that the manager still exists before they use
 * it.
 */
#include "foundation/RemoteConfig/RemoteConfigManager_Template.h"

#include "foundation/Corvel/OstrelInitParameters.h"
#include "foundation/RemoteConfig/RC_RawString_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfig_Profile.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Firebase_Template.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

using Manager = RemoteConfigManager_Template;

constexpr char kVersionKey[] = "LAST_APP_VERSION";
constexpr double kCacheHours = 12;
constexpr double kFreshFetchMinutes = 60;

// Where the text of a record comes from.
constexpr char kFromTable[] = "default";
// These labels are also the keys of rawInstancesDic, which keeps the raw texts of the table and of
// the service apart.
constexpr char kFromService[] = "updated";
constexpr char kSideLoaded[] = "sideLoad";

RemoteConfigService& Remote() { return Service<RemoteConfigService>(); }

}  // namespace

void Manager::Initialize(int AppProfileVersion, const OstrelInitParameters& initParams) {
  Initialize(AppProfileVersion, /*ForceNewProfile=*/false, initParams);
}

void Manager::Initialize(int AppProfileVersion, bool ForceNewProfile,
                         const OstrelInitParameters& initParams) {
  // Set before the inner Initialize, which may start loading at once and report through it.
  reportStatus_ = [initParams](OstrelInitStatus status) { initParams.FireOstrelCallback(status); };
  Initialize(AppProfileVersion, ForceNewProfile,
             [this] { reportStatus_(OstrelInitStatus::Ready); });
}

void Manager::Initialize(int AppProfileVersion, bool ForceNewProfile, Action callback) {
  instance_ = this;
  Profile_VersionCode = AppProfileVersion;
  firstInitCallback = std::move(callback);
  // Removing first keeps a repeated Initialize from subscribing the handler twice.
  OnUpdated->Remove(&UpdateValues);
  OnUpdated->Add(&UpdateValues);

  const auto empty = std::make_shared<RemoteConfig_Profile>();
  cache_ = ForceNewProfile ? empty : empty->Load();

  // Waits while the dependencies are still undecided. If they have already failed, the start-up
  // goes on at once, without a fetch, so that the game still gets its records.
  if (!DependencyChecked() && !Firebase_Template::DependenciesFailed) {
    Firebase_Template::OnDependenciesValid->Add(this, &Manager::InitializeRemoteConfig);
  } else if (!isRemoteConfigInitialized && !tried) {
    InitializeRemoteConfig();
  }
}

void Manager::OnDisabled() {
  Firebase_Template::OnDependenciesValid->RemoveAll(this);
  OnUpdated->Remove(&UpdateValues);
}

bool Manager::DependencyChecked() { return Firebase_Template::DependenciesValid; }

void Manager::InitializeRemoteConfig() {
  // Unsubscribes first, so that another signal cannot start the loading again.
  Firebase_Template::OnDependenciesValid->RemoveAll(this);
  reportStatus_(OstrelInitStatus::Load_Started);
  GetDefaults([self = Ref(this)](std::optional<Defaults> table) {
    if (self) self->SetDefaultsAndFetch(std::move(table));
  });
}

void Manager::SetDefaultsAndFetch(std::optional<Defaults> table) {
  reportStatus_(OstrelInitStatus::Load_Finished);
  if (!table) Trace::LogError("RC: RemoteConfigManager cannot load Defaults!");
  // Crash reporting is part of that SDK, so only the engine's log can take this.
  if (!DependencyChecked()) Log::Error("RC: The cloud SDK is not usable, so nothing is fetched");
  // A fetch needs both the table and a usable SDK. Without the table the hard-coded values stand
  // in as defaults, and the start-up ends through the same AfterFetching_Init, told that nothing
  // was fetched.
  const bool canFetch = table && DependencyChecked();
  defaults = table ? std::move(*table) : HardcodedOnly();

  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : **defaults) texts[key] = value.text;
  Remote().SetDefaults(std::move(texts), [self = Ref(this), canFetch] {
    if (!self) return;
    if (!canFetch) return self->AfterFetching_Init(false);
    Trace::Log("RemoteConfig defaults set! Updating...");
    WaitForFetching([self](bool fetched) {
      if (self) self->AfterFetching_Init(fetched);
    });
  });
}

void Manager::WaitForFetching(std::function<void(bool)> refresh) {
  // Marks the attempt before its outcome is known, so that a later Initialize in this run does not
  // begin a second one.
  tried = true;
  Remote().Fetch(TimeSpan::FromHours(kCacheHours), [refresh](bool fetched) {
    if (!fetched) return refresh(false);
    // Fetched values have to be activated before they can be read, so success is reported after
    // that step.
    Remote().Activate([refresh] { refresh(true); });
  });
}

void Manager::AfterFetching_Init(bool updatedSuccesfully) {
  isRemoteConfigInitialized = true;
  // The order matters: values are captured, records are built from them, and then the listeners,
  // the subclass and the first callback hear of it, so that they find the new records in place.
  CaptureValues();
  Init_RCMODELS(/*offline=*/!updatedSuccesfully);
  if (updatedSuccesfully) Guarded([] { OnUpdated->Fire(true); });
  RCUpdated(true);
  CallOnce(firstInitCallback);

  if (!updatedSuccesfully) return Trace::Log("RemoteConfig update task cancelled or faulted!");
  StartTask(*this, CheckProductionValues());
  Trace::Log("RemoteConfig Updated");
}

void Manager::UpdateRemoteConfig(std::function<void(bool)> callback) {
  const auto refresh = [callback](bool fetched) {
    // The manager may be gone when the fetch ends. The callback still hears whether the fetch
    // worked.
    if (fetched && *instance_) {
      (*instance_)->Init_RCMODELS(/*offline=*/false);
      OnUpdated->Fire(false);
    }
    if (callback) callback(fetched);
  };
  GetDefaults([refresh](std::optional<Defaults> table) {
    // On failure the earlier defaults stay as they were.
    if (!table || !DependencyChecked()) return refresh(false);
    defaults = std::move(table);
    WaitForFetching(refresh);
  });
}

void Manager::ForceUpdateKey(const std::string& key) {
  // A text that cannot be read gives no model and leaves the record in force. Needs a manager that
  // has been initialized.
  if (Model model = (*instance_)->TryDeserialize(key, GetValue(key).text, kFromService))
    SetSetting(model);
}

int Manager::RemoteAppVersion() {
  if (KeyExists(kVersionKey)) return GetValue<int>(kVersionKey);
  Trace::LogError(
      "RC: LAST_APP_VERSION DOES NOT EXIST! USING 1 AS APP VERSION! PLEASE SET A LAST_APP_VERSION");
  // With 1 as the remote version, an app whose version code is 1 or more counts as new enough.
  return 1;
}

// An app that is older than the remote values might misread them, so it takes its own defaults.
void Manager::Init_RCMODELS(bool offline) {
  RemoteConfig_Profile& cache = Profile_RCSettings();
  const int remoteVersion = RemoteAppVersion();
  const bool outdated = Profile_VersionCode < remoteVersion;
  // With app version 120 and remote version 130, the first refresh stores the table's records and
  // later ones return here, changing nothing. Equal versions count as up to date.
  if (outdated && cache.UpdatedFirstTime) {
    return Trace::LogWarningFormat("RC: App Version is {}, but RC Version is {}, NOT UPDATING!",
                                   Profile_VersionCode, remoteVersion);
  }

  const Models models = Get_RC_InitialSettings(offline);
  if (!outdated) UpToDate = true;
  for (const Model& model : outdated ? models.defaults : models.updated) cache.SetSetting(model);
  // Saved with the cache, so it tells a later refresh that there are records to keep.
  cache.UpdatedFirstTime = true;
  cache.Save();
}

Manager::Models Manager::Get_RC_InitialSettings(bool offline) {
  Models models;
  for (const auto& [key, value] : **defaults) {
    // An integer version is used by the age check alone and has no record to build.
    if (key == kVersionKey && value.isInteger) continue;
    const Model fromTable = TryDeserialize(key, value.text, kFromTable);
    // Even offline the service is asked, as it can still answer with the defaults or with values
    // from before. If the answer cannot be read, the table's record replaces it when offline or
    // when nothing is cached for the key.
    Model updated = TryDeserialize(key, GetValue<std::string>(key), kFromService);
    // A fresh value that makes no sense leaves the cached record in force, if there is one.
    if (!updated && (offline || !Profile_RCSettings().HasSetting(key))) updated = fromTable;
    if (fromTable) models.defaults.push_back(fromTable);
    if (updated) models.updated.push_back(updated);
  }
  return models;
}

// Catches the failure per key, so one bad text costs that key alone and the loop over the others
// goes on.
Manager::Model Manager::TryDeserialize(const std::string& key, const std::string& value,
                                       const std::string& instance) {
  try {
    return Deserialize_RCModel(key, value, instance);
  } catch (const std::exception& failure) {
    Trace::LogErrorFormat("RC: Serialización: la key {} está mal! valor: {} full error: {}", key,
                          value, failure.what());
    return nullptr;
  }
}

Manager::Model Manager::CacheRawString(const std::string& key, const std::string& value,
                                       const std::string& ins) {
  // A side-loaded text replaces the key where an instance already holds it; otherwise it is
  // dropped. The empty model tells the caller that the key was handled, since null would mean a
  // failure.
  if (ins == kSideLoaded) {
    for (const auto& [label, raw] : rawInstancesDic) {
      if (raw->ContainsRawKey(key)) raw->SetRawString(key, value);
    }
    return std::make_shared<RemoteConfigModel_Empty>();
  }
  // The reference points into the map, so the record made on first use is kept there for later
  // keys.
  auto& raw = rawInstancesDic[ins];
  if (!raw) raw = std::make_shared<RC_RawString_RCSettings>();
  raw->SetRawString(key, value);
  // Raw keys of one instance share this record, so the same pointer can appear many times in a
  // list of models.
  return raw;
}

RemoteConfig_Profile& Manager::Profile_RCSettings() {
  // Created on demand, so getters work even before Initialize has loaded a cache.
  if (!*cache_) cache_ = std::make_shared<RemoteConfig_Profile>();
  return **cache_;
}

bool Manager::SetSetting(const Model& item) { return Profile_RCSettings().SetSetting(item); }

RC_RawString_RCSettings* Manager::RawKeys() { return Profile_RCSettings().RawStrings.get(); }

// Reports each key that the server lacks, if the fetch is recent enough to tell.
Routine Manager::CheckProductionValues() {
  if (!DeviceContext::HasInternet()) co_return;
  while (!TimeSystem::IsOnlineTime()) co_await RealSeconds(1);

  // Read after the wait for online time, because an age taken from a wrong device clock would mean
  // little.
  const std::optional<DateTime> fetched = Remote().FetchTime();
  if (!fetched) co_return;
  const double age = (TimeSystem::CreateFakeGMTTime().GMTTime - *fetched).TotalMinutes();
  // A fetch 45 minutes old is checked, one 90 minutes old is not, nor is one that seems to lie in
  // the future.
  if (age < 0 || age > kFreshFetchMinutes) co_return;
  for (const auto& [key, value] : Remote().AllValues()) {
    // A value whose source is the defaults is one for which the server sent nothing.
    if (value.source != ConfigValue::Source::kDefault) continue;
    Trace::LogErrorFormat("RemoteConfig: La clave \"{}\" no se encuentra en producción", key);
  }
}

}  // namespace quillet
