#pragma once

#include <string>
#include <vector>

#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"
#include "platform/services/AdMediation.h"

namespace quillet {

class Ad_Video;

// Reports the ad funnel to the cloud's analytics: tries, loads, shows, errors, the player's return
// after an ad, and the revenue of every impression.
class AdsInternalAnalytics {
 public:
  static inline PerRun<Signal<const std::string&>> OnFirebaseAnalyticsFired;
  static inline PerRun<Signal<const std::string& /*unit id*/, const AdInfo&>> OnAdImpression;

  static void AttachToInit();  // a start-up hook
  static void RegisterPartialInitializer(Action a) { Initializers->push_back(std::move(a)); }
  static void InitializeInternalAnalytics();
  static void RegisterAdInstance(Ad_Video& unit);

  // The profile's analytics counters.
  static int AdvanceCount(const std::string& id);
  static int GetCount(const std::string& id);
  static void SetCount(const std::string& id, int amount);

  static void LaunchEvent(const std::string& s);
  // Cuts the alias until the name is short enough for the cloud.
  static void LaunchEventCropAlias(const std::string& first, const std::string& alias,
                                   const std::string& second);

 private:
  static void InitializeAdsCheck();
  static void InitializeImpressions();
  static void InitializeAnalyticsAdsRewarded();
  static void WatchFunnel(Ad_Video& unit, const std::string& prefix);
  static void AdImpresion(const std::string& ad, const AdInfo& info);
  static void LaunchAdErrorAnalytic(const Ad_Video& instance, const AdError& error);
  static void CountInterstitial(const Ad_Video& unit);
  static void CountRewarded();
  static Routine BackgameStay(std::string first, std::string alias, std::string second);
  static void ResetBackGameStay() { backgameAnalytic->clear(); }

  static inline PerRun<std::vector<Action>> Initializers;
  static inline PerRun<std::string> backgameAnalytic;  // the stay event that is pending
};

}  // namespace quillet
