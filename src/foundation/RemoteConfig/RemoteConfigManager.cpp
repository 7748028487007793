/*
 * Gives typed access to the cached remote records and turns a key's text into its record. The
 * getters go through InForce, which picks the cached record or a shared one with the code
 * defaults. Deserialize_RCModel runs during a refresh: it parses the text, checks two records
 * further and hands keys without a record class to the raw store, which RawString and NEW_VERSION
 * read.
 */
#include "foundation/RemoteConfig/RemoteConfigManager.h"

#include "foundation/RemoteConfig/RemoteConfig_Profile.h"
#include "foundation/RemoteConfig/RemoteRecords.h"

namespace quillet {
namespace {

using Cache = RemoteConfig_Profile;
using Manager = RemoteConfigManager;

// Apart from the cache, so that a stand-in is never saved as if it had been received.
template <class Record>
PerRun<Record> codeDefaults;

// The field pointer names both the record type and its place in the cache. The reference leads to
// the shared record itself, so a change made through it is seen by later readers.
template <class Record>
Record& InForce(std::shared_ptr<Record> Cache::*field) {
  const auto& record = Manager::Profile_RCSettings().*field;
  return record ? *record : *codeDefaults<Record>;
}

// Parses the text again, because a parsed record alone does not tell a missing member from one
// left at its default.
Json RequiredMember(const std::string& object, const std::string& name) {
  const Json json = Json::Parse(object);
  if (!json.Find(name)) throw JsonError("The member " + name + " is missing.");
  return json[name];
}

}  // namespace

GamePlay_RCSettings& Manager::GamePlaySettings() { return InForce(&Cache::RC_GamePlaySettings); }
Progression_RCSettings& Manager::ProgressionSettings() { return InForce(&Cache::RC_ProgSettings); }
DailyGiftData& Manager::DailyGift() { return InForce(&Cache::RC_DailyGiftSettings); }
TimeSystemRCData& Manager::TimeSystem_RCSettings() { return InForce(&Cache::RC_TimeSystem); }
CMP_RCData& Manager::CMP_RCSettings() { return InForce(&Cache::RC_CMP); }
LocalizationRCData& Manager::LocalizationRCSettings() { return InForce(&Cache::RC_Localization); }
AdsRCSettings& Manager::Ads() { return InForce(&Cache::RC_Ads); }
RateRCSettings& Manager::Rate() { return InForce(&Cache::RC_Rate); }
AdKeysRCSettings& Manager::AdKeySettings() { return InForce(&Cache::RC_AdKeySettings); }
AppMaximizedRC& Manager::AppMaximizedAd() { return InForce(&Cache::RC_AppMaximized); }
AnalyticsSessionRCSettings& Manager::Analytics_Session_Settings() {
  return InForce(&Cache::RC_AnalyticsSessionSettings);
}
OstrelSplashRC& Manager::Splash() { return InForce(&Cache::RC_Splash); }
NotificationRCConfig& Manager::Notifications() { return InForce(&Cache::RC_Nots); }
MarketData& Manager::MarketData() { return InForce(&Cache::RC_MarketData); }
RC_UseLevelsRC& Manager::UseLevelsRC() { return InForce(&Cache::RC_UseLevelsRC); }
RC_MusicRC& Manager::Music() { return InForce(&Cache::RC_MusicRC); }
Roulette_Data& Manager::Roulette() { return InForce(&Cache::RC_RouletteData); }
AdjustRCSettings& Manager::Adjust() { return InForce(&Cache::RC_AdjustSettings); }
UserValue::Data::UserValueRCData& Manager::UserValue() { return InForce(&Cache::RC_UserValueData); }

std::string Manager::RawString(const std::string& key) {
  // RawKeys is null until the first refresh, so an early call gives the same empty text as an
  // unknown key.
  const std::string* text = RawKeys() ? RawKeys()->GetRawKey(key) : nullptr;
  return text ? *text : "";
}

int Manager::NEW_VERSION() {
  // A missing key and a text that is no int both give 0.
  return RawKeys() ? RawKeys()->TryGetRawValue<int>("NEW_VERSION").value_or(0) : 0;
}

Manager::Model Manager::Deserialize_RCModel(const std::string& key, const std::string& value,
                                            const std::string& ins) {
  // A null model means that the key has no record class, so its text is kept raw under `ins`.
  const Model model = Cache::ParseSetting(key, value);
  if (!model) return CacheRawString(key, value, ins);

  // The key decides the record type, and the static casts here and below rest on that match.
  if (key == AdsRCSettings::RC_KEY) {
    RequiredMember(value, "intCheckDic");
    // A null table reads as an empty one, as does any other value that is not an object.
    auto& ads = static_cast<AdsRCSettings&>(*model);
    if (!ads.intCheckDic) ads.intCheckDic.emplace();
  }
  // The rows are handed over as JSON once they are known to be an object. An error thrown here
  // rejects the whole record, so a cached one can stay in force.
  if (key == LocalizationRCData::RC_KEY) {
    const Json rows = RequiredMember(value, "localizationData");
    if (!rows.IsObject()) throw JsonError("The member localizationData is not an object.");
    static_cast<LocalizationRCData&>(*model).SetDictionary(rows);
  }
  return model;
}

}  // namespace quillet
