#pragma once

#include <optional>
#include <string>

#include "Ads/Core/PreloadRCSettings.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideoRCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigModel.h"
#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

// The game's ad rules.
struct AdsRCSettings : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "ADS";
  std::string_view key() const override { return RC_KEY; }

  // For each transition, "<from>_<to>", the levels from which static and video interstitials show.
  using IntCheckSerDic = SerializableDictionary<std::string, Json>;

  int BACKGAMESTAY_TIMER = 10;
  // Seconds between interstitials, and before the first of a run.
  int TIME_WITHOUT_AD = 90;
  int TIME_WITHOUT_AD_FIRST = 90;
  int TIME_WITHOUT_AD_HITIER = 50;
  int TIME_WITHOUT_AD_HITIER_FIRST = 50;
  int THRLVL_INITIAL_INTERSTITIAL = 10;  // the first level with a start-up ad
  int THRLVL_BANNER = 5;                 // the first level with a banner; below 0: none
  bool IsInitialDynamicAdAppOpen = false;
  int InitialAdTimeout = 8;  // seconds
  bool InterstitialHiTierActive = false;
  std::optional<IntCheckSerDic> intCheckDic;
  OstrelAds::Modules::SmartRewardedVideoRCSettings smartVideoRewarded;
  PreloadRCSettings defaultPreloads;
  std::optional<PreloadRCSettings> hiTierInterstitialsPreloads;
  std::optional<PreloadRCSettings> appOpenPreloads;
  std::optional<PreloadRCSettings> interstitialPreloads;
  QUILLET_RECORD(AdsRCSettings, (), BACKGAMESTAY_TIMER, TIME_WITHOUT_AD, TIME_WITHOUT_AD_FIRST,
                 TIME_WITHOUT_AD_HITIER, TIME_WITHOUT_AD_HITIER_FIRST, THRLVL_INITIAL_INTERSTITIAL,
                 THRLVL_BANNER, IsInitialDynamicAdAppOpen, InitialAdTimeout,
                 InterstitialHiTierActive, intCheckDic, smartVideoRewarded, defaultPreloads,
                 hiTierInterstitialsPreloads, appOpenPreloads, interstitialPreloads);

  const auto& SmartVideoRewarded() const { return smartVideoRewarded; }
  const PreloadRCSettings& DefaultPreloads() const { return defaultPreloads; }
  const PreloadRCSettings& InterstitialPreloads() const {
    return interstitialPreloads ? *interstitialPreloads : DefaultPreloads();
  }
  const PreloadRCSettings& HiTierInterstitialsPreloads() const {
    return hiTierInterstitialsPreloads ? *hiTierInterstitialsPreloads : InterstitialPreloads();
  }
  const PreloadRCSettings& AppOpenPreloads() const {
    return appOpenPreloads ? *appOpenPreloads : DefaultPreloads();
  }

  // A value of the table. Below 0, `min` turns the transition off and `video` keeps it static.
  struct Levels {
    int min = -1;
    int video = -1;
    bool operator==(const Levels&) const = default;
  };
  struct Needs {
    bool staticAd = false;
    bool videoAd = false;
  };

  // These report a missing table, and whatever in it cannot be read.
  bool IsInterstitialCheckKey(const std::string& key) const;
  Levels GetInterstitialCheckMin(const std::string& key) const;
  std::vector<Levels> AllLevels() const;
  int GetMinInterstitialCheckMin() const;
  Needs HasToPreload(int levelID) const;  // for that level or the next

 private:
  bool ExpectTable() const;
};

}  // namespace quillet
