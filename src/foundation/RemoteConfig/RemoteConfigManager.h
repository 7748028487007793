/*
 * Declares the game's own layer over the general settings manager: typed getters for the records,
 * text getters for the raw keys and the override that builds a record. The getters are static and
 * read the shared cache, so callers need no manager object. The base class drives the refresh and
 * calls Deserialize_RCModel for the keys it handles.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/RemoteConfig/GamePlay_RCSettings.h"
#include "foundation/RemoteConfig/Progression_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager_Template.h"

namespace quillet {

// Forward declarations are enough for getters that return references. Code that touches a member
// of such a record must include that record's own header.
struct AdKeysRCSettings;
struct AdjustRCSettings;
struct AdsRCSettings;
struct AnalyticsSessionRCSettings;
struct AppMaximizedRC;
struct CMP_RCData;
struct DailyGiftData;
struct LocalizationRCData;
struct MarketData;
struct NotificationRCConfig;
struct OstrelSplashRC;
struct RC_MusicRC;
struct RC_UseLevelsRC;
struct RateRCSettings;
struct Roulette_Data;
struct TimeSystemRCData;
namespace UserValue::Data {
struct UserValueRCData;
}

// The game's remote settings. A getter may be called at any time: a record that is absent reads as
// one with its code defaults. A refresh replaces the records, so copy what must be kept.
class RemoteConfigManager : public RemoteConfigManager_Template {
 public:
  // The array's size is written out, so it must grow with the list: a second entry needs a 2 here.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 1> HardcodedDefaults{
      {{"NEW_VERSION", "0"}}};

  // The cast holds as long as the manager that Initialize stored in instance_ is of this class. It
  // has no manager to give before that.
  static RemoteConfigManager* i() { return static_cast<RemoteConfigManager*>(instance_->Get()); }

  // A getter gives the live record and not a copy, so writing to it changes what other callers
  // read.
  static GamePlay_RCSettings& GamePlaySettings();
  static Progression_RCSettings& ProgressionSettings();
  static DailyGiftData& DailyGift();
  static TimeSystemRCData& TimeSystem_RCSettings();
  static CMP_RCData& CMP_RCSettings();
  static LocalizationRCData& LocalizationRCSettings();
  static AdsRCSettings& Ads();
  static RateRCSettings& Rate();
  static AdKeysRCSettings& AdKeySettings();
  static AppMaximizedRC& AppMaximizedAd();
  static AnalyticsSessionRCSettings& Analytics_Session_Settings();
  static OstrelSplashRC& Splash();
  static NotificationRCConfig& Notifications();
  // The type is qualified because the method has the same name and would hide it within the class.
  // UserValue below has the same need.
  static quillet::MarketData& MarketData();
  static RC_UseLevelsRC& UseLevelsRC();
  static RC_MusicRC& Music();
  static Roulette_Data& Roulette();
  static AdjustRCSettings& Adjust();
  static quillet::UserValue::Data::UserValueRCData& UserValue();

  // Puzzle ids separated by commas; the second text continues the first. Empty when absent.
  static std::string LEVEL_ORDER_EN_1() { return RawString("LEVEL_ORDER_EN_1"); }
  static std::string LEVEL_ORDER_EN_2() { return RawString("LEVEL_ORDER_EN_2"); }
  static std::string LEVEL_ORDER_ES_1() { return RawString("LEVEL_ORDER_ES_1"); }
  static std::string LEVEL_ORDER_ES_2() { return RawString("LEVEL_ORDER_ES_2"); }
  static std::string LEVEL_ORDER_FR_1() { return RawString("LEVEL_ORDER_FR_1"); }
  static std::string LEVEL_ORDER_FR_2() { return RawString("LEVEL_ORDER_FR_2"); }
  static std::string LEVEL_ORDER_DE_1() { return RawString("LEVEL_ORDER_DE_1"); }
  static std::string LEVEL_ORDER_DE_2() { return RawString("LEVEL_ORDER_DE_2"); }
  // Gives 0 when the key is absent or its text is not a number.
  static int NEW_VERSION();
  static std::string RawString(const std::string& key);

  // May throw on a malformed text; the base class calls it through TryDeserialize, which logs the
  // failure and carries on.
  Model Deserialize_RCModel(const std::string& key, const std::string& value,
                            const std::string& ins) override;
};

}  // namespace quillet
