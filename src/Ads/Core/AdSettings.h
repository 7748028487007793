/*
 * Plain data records for the ad layer: one of general settings, and one per format that lists the
 * format's units. The four format records share a shape, a static pathFromResources and a
 * Configs() accessor, and FormatModule in AdModules.h is written against that shape. A record for
 * another format needs both members to work with it.
 */
#pragma once

#include <string>
#include <vector>

#include "Ads/Core/AdConfig.h"
#include "foundation/utils/IntVector.h"
#include "platform/services/AdMediation.h"

namespace quillet {

// The ad layer does not start without this record, though it reads none of it.
struct AdSettings {
  std::string appId;
  std::string appId_ios;
  std::string _iOSApiKey;
  std::string _androidApiKey;
  bool _enableDebugLog = false;
  bool _sendCrashReports = false;
  bool _copyToEngineAnalytics = false;
  bool _iOSIAPReportingEnabled = false;

  QUILLET_RECORD(AdSettings, (), appId, appId_ios, _iOSApiKey, _androidApiKey, _enableDebugLog,
                 _sendCrashReports, _copyToEngineAnalytics, _iOSIAPReportingEnabled);
};

// Boost.Describe makes the spelling of the enumerators available as text, so renaming one changes
// that text too.
BOOST_DEFINE_ENUM_CLASS(BannerType, CurrentOrientationAdaptative, PortraitAdaptative,
                        LandscapeAdaptative)

struct AdConfig_Banner : AdConfig {
  BannerType BannerSize = BannerType::PortraitAdaptative;
  AdViewPosition BannerPosition = AdViewPosition::BottomCenter;
  IntVector CustomSize{-1, 50};
  Color BannerBackColor = kBlack;

  QUILLET_RECORD(AdConfig_Banner, (AdConfig), BannerSize, BannerPosition, CustomSize,
                 BannerBackColor);
};

// The units of each format. The first of a list is the format's default unit.

struct AdSettings_AppOpen {
  static constexpr char pathFromResources[] = "AppOpenConfigs";
  std::vector<AdConfig> AppOpenConfigs;
  // Answers a mutable reference, since FormatModule hands out pointers to the elements. Growing
  // the list after that could leave those pointers dangling.
  auto& Configs() { return AppOpenConfigs; }
  QUILLET_RECORD(AdSettings_AppOpen, (), AppOpenConfigs);
};

struct AdSettings_Banner {
  static constexpr char pathFromResources[] = "BannerConfigs";
  std::vector<AdConfig_Banner> BannerConfigs;
  // The elements are AdConfig_Banner, but FormatModule reaches them as AdConfig, which the
  // inheritance allows.
  auto& Configs() { return BannerConfigs; }
  QUILLET_RECORD(AdSettings_Banner, (), BannerConfigs);
};

struct AdSettings_Interstitial {
  static constexpr char pathFromResources[] = "InterstitialConfigs";
  std::vector<AdConfig> InterstitialConfigs;
  auto& Configs() { return InterstitialConfigs; }
  QUILLET_RECORD(AdSettings_Interstitial, (), InterstitialConfigs);
};

struct AdSettings_Rewarded {
  // The path has an "s" in the middle that the field's name lacks; the load goes by the path.
  static constexpr char pathFromResources[] = "RewardedsConfigs";
  std::vector<AdConfig> RewardedConfigs;
  auto& Configs() { return RewardedConfigs; }
  QUILLET_RECORD(AdSettings_Rewarded, (), RewardedConfigs);
};

}  // namespace quillet
