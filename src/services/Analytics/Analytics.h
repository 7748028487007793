/*
 * Declares the game's own analytics component, the two events for rewarded videos and the two
 * start-up modules. AnalyticsInitialize adds the component and hands it the settings;
 * AnalyticsSessionInitialize depends on it by name, then starts the timer and counts the session.
 * Other code can report through the static methods, while the private listeners react to events
 * and work on the settings held by the base class.
 */
#pragma once

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/events/GEvent.h"
#include "services/Analytics/Analytics_Template.h"

namespace quillet {

struct AnalyticsSessionRCSettings;

// Both events below have these fields but are separate types, so a listener registered for one is
// not called for the other.
template <class Event>
struct RewardedViewEvent : GEvent<Event> {
  std::string Origin;  // where the video was offered
  int LevelId = 0;
  bool IsRoulette = false;
  std::string CurrencyId;
};
struct GEvent_RewardedViewed : RewardedViewEvent<GEvent_RewardedViewed> {};            // it paid
struct GEvent_TotalRewardedViewed : RewardedViewEvent<GEvent_TotalRewardedViewed> {};  // on offer

// This game's analytics: its hints, ads, ratings and consent, and how often and how long it is
// played.
class Analytics : public Analytics_Template {
 public:
  // The key of the count in the profile: under another name the count would start anew.
  static constexpr char SESSION_AMOUNT_ANALYTIC_ID[] = "SessionAmount";
  static constexpr char SESSION_AMOUNT_ANALYTIC_NAME[] = "SESSION_AMOUNT_";
  static constexpr char SESSION_TIME_ANALYTIC_NAME[] = "SESSION_TIME_";

  static void FireRewaredViewed(std::string origin, int levelId, bool isRoulette = false,
                                std::string currencyId = {});
  static void FireTotalRewaredViewed(std::string origin, int levelId, bool isRoulette = false,
                                     std::string currencyId = {});
  // A grouped event, with its group given by name.
  static void LaunchEventSpecial(SingleAnaltticConfig_SpecialGrouping& config,
                                 std::optional<int> amount, std::string amountToGroupBy,
                                 bool swapSpecialGrouping);

  SerializedAmountOfAnalyticDictionary* CountDictionary() override;
  void Initialize(std::shared_ptr<AnalyticsSettings> mySettings) override;
  void StartTimer(const AnalyticsSessionRCSettings& settings);
  // Adds one to the stored count at each call, so it belongs once in each start of the app.
  void SetAmountOfSessions(const AnalyticsSessionRCSettings& settings);

 protected:
  void InterstitialOpening_Listener() override;
  void Notifications_Listener(const GEVent_Not_NotificationClicked& click) override;

 private:
  void ListenForNamedEvents();
  void ListenForConfiguredEvents();
  void RewaredViewed_Listener(const GEvent_RewardedViewed& video);
  void RewardedCompletedNew_Listener();
  bool CountIs(const std::string& counter, int count);
  // Takes the list by value because the coroutine goes on reading it long after StartTimer has
  // returned.
  Routine timer(std::vector<int> minutes);
};

struct AnalyticsInitialize : Module<AnalyticsInitialize> {
  static constexpr auto Name = "Analytics";
  AnalyticsInitialize()
      : Module({.ScriptingSymbol = "OST_ANA",
                .Initialization = InitType::Initialize_SDK,
                .Dependencies = {"Localization", "Firebase"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

struct AnalyticsSessionInitialize : Module<AnalyticsSessionInitialize> {
  static constexpr auto Name = "Analytics_Session";
  AnalyticsSessionInitialize()
      : Module({.ScriptingSymbol = "OST_ANA_T",
                .Dependencies = {AnalyticsInitialize::Name, "Remote Config"}}) {}
  void Initialize(const OstrelInitParameters& parameters) override;
};

}  // namespace quillet
