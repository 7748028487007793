#pragma once

#include <memory>
#include <vector>

#include "foundation/utils/Singleton.h"
#include "services/Analytics/AnalyticsSettings.h"
#include "services/Analytics/SerializedAmountOfAnalyticDictionary.h"

namespace quillet {

class Ad_Video;
class Analytics;
struct GEvent_GF_PlayerFinishSession;
struct GEvent_GF_PlayerGoesIntoNewSession;
struct GEVent_Not_NotificationClicked;

// Turns what happens in the game into the events of the cloud's analytics. An event is either named
// freely, or configured in the settings record. All of them wait until the cloud is ready.
class Analytics_Template : public SingletonPersistant<Analytics_Template> {
 public:
  static constexpr char prefsPathFromResources[] = "AnalyticsSettings";

  static Analytics* i();
  static Analytics* instance() { return i(); }
  virtual SerializedAmountOfAnalyticDictionary* CountDictionary() = 0;  // null without a profile
  virtual void Initialize(std::shared_ptr<AnalyticsSettings> mySettings);

  static void LaunchCustomEvent(std::string s) { LaunchAnalytic(std::move(s)); }
  static void LaunchAnalytic(std::string s, Json parameters = Json::Object());
  static void LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount = {},
                          std::string extraText = {}, bool swapExtraText = false);
  // Counts one more, or sets the count to the amount. Answers the count, or -1 when there is none.
  int LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                  std::string extraText = {});
  // This one is sent whether or not it is in use.
  static void LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                          std::optional<int> amountToGroupBy, bool swapSpecialGrouping);

  // The level, rounded up to a multiple of `to`. 0 beyond `max`, if that is above 0.
  static int GroupLevelID(int levelID, int to, int max);
  // The player's coins, and what their rockets and bullseyes would cost.
  static int calculateHintsPlusCoins(const GEvent_GF_PlayerFinishSession& info);

  virtual void SetScene(const std::string& SceneName, const std::string& ClassName);
  virtual void SetScene_ID(const std::string& SceneName, int level_id,
                           const std::string& ClassName);
  static void SetCurrentScene(const std::string& screenName, const std::string& className);

  // Of these, only the closing of an interstitial or an app-open ad is followed.
  static void RegisterMediationAd_Interstitial(Ad_Video& unit);
  static void RegisterMediationAd_AppOpen(Ad_Video& unit);
  static void RegisterMediationAd_Rewarded(Ad_Video&) {}
  static void RegisterMediationAd_Banner(Ad_Video&) {}
  static void UnRegisterFromAds();

  void OnDisabled() override { UnRegisterFromAds(); }

 protected:
  static void LaunchEvent_(SingleAnalyticConfig& config, const AnalyticsDetails& details);

  // These are only called when there are settings.
  virtual void InterstitialOpening_Listener();
  virtual void AppOpenClosed_Listener() {}
  virtual void Notifications_Listener(const GEVent_Not_NotificationClicked& click);
  virtual void PlayerFinishesSession_Listener(const GEvent_GF_PlayerFinishSession& info);

  std::shared_ptr<AnalyticsSettings> set;  // null when the record is missing

 private:
  static void FollowClosing(Ad_Video& unit, void (Analytics_Template::*listener)());
  void PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession& start);

  static inline PerRun<std::vector<Ref<Ad_Video>>> followedUnits_;
};

}  // namespace quillet
