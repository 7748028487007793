#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/Data.h"

namespace quillet {

extern template class Data<RemoteConfig_Profile>;

// The part of the remote-configuration cache that lasts for one run only.
class RemoteConfig_Profile_Template : public Data<RemoteConfig_Profile> {
 public:
  bool UpdatedFirstTime = false;  // the records have been applied once
  std::shared_ptr<RC_RawString_RCSettings> RawStrings;

  std::string SAVE_FILE() const override { return "cloud_data"; }
  // Puts a record in the place of its key. False when the key has none.
  virtual bool SetSetting(const std::shared_ptr<RemoteConfigModel>& item);
};

// The remote settings in force, one record for each key, as they are kept between runs. The fields
// are also the routing table: each takes the key that its class names.
class RemoteConfig_Profile : public RemoteConfig_Profile_Template {
 public:
  static constexpr std::string_view kKindName = "RemoteConfig_Profile";

  std::shared_ptr<GamePlay_RCSettings> RC_GamePlaySettings;
  std::shared_ptr<Progression_RCSettings> RC_ProgSettings;
  std::shared_ptr<DailyGiftData> RC_DailyGiftSettings;
  std::shared_ptr<TimeSystemRCData> RC_TimeSystem;
  std::shared_ptr<CMP_RCData> RC_CMP;
  std::shared_ptr<LocalizationRCData> RC_Localization;
  std::shared_ptr<AdsRCSettings> RC_Ads;
  std::shared_ptr<RateRCSettings> RC_Rate;
  std::shared_ptr<AdKeysRCSettings> RC_AdKeySettings;
  std::shared_ptr<AppMaximizedRC> RC_AppMaximized;
  std::shared_ptr<AnalyticsSessionRCSettings> RC_AnalyticsSessionSettings;
  std::shared_ptr<OstrelSplashRC> RC_Splash;
  std::shared_ptr<NotificationRCConfig> RC_Nots;
  std::shared_ptr<MarketData> RC_MarketData;
  std::shared_ptr<quillet::RC_UseLevelsRC> RC_UseLevelsRC;
  std::shared_ptr<quillet::RC_MusicRC> RC_MusicRC;
  std::shared_ptr<Roulette_Data> RC_RouletteData;
  std::shared_ptr<AdjustRCSettings> RC_AdjustSettings;
  std::shared_ptr<UserValue::Data::UserValueRCData> RC_UserValueData;
  QUILLET_RECORD(RemoteConfig_Profile, (Data<RemoteConfig_Profile>), RC_GamePlaySettings,
                 RC_ProgSettings, RC_DailyGiftSettings, RC_TimeSystem, RC_CMP, RC_Localization,
                 RC_Ads, RC_Rate, RC_AdKeySettings, RC_AppMaximized, RC_AnalyticsSessionSettings,
                 RC_Splash, RC_Nots, RC_MarketData, RC_UseLevelsRC, RC_MusicRC, RC_RouletteData,
                 RC_AdjustSettings, RC_UserValueData);

  bool SetSetting(const std::shared_ptr<RemoteConfigModel>& item) override;
  // A kept record with an amount out of its range, kept before such amounts were refused, gives
  // way.
  void AfterLoad();
  bool HasSetting(std::string_view key) const;
  // The record of the key's class; null when the key has none. Throws JsonError.
  static std::shared_ptr<RemoteConfigModel> ParseSetting(std::string_view key,
                                                         std::string_view json);
};

}  // namespace quillet
