/*
 * Listens to the game's level, scene, gift, notification and ad signals and sends them to the
 * cloud as named events. A configured event goes from a listener through a LaunchEvent overload to
 * LaunchEvent_, which makes its names, and ends in LaunchAnalytic, which hands the sending to
 * Firebase_Template. The listeners share the settings in set, so they are registered, or called,
 * only when these exist. Ads are followed through a static list that needs no instance.
 */
#include "services/Analytics/Analytics_Template.h"

#include "Ads/Core/Ad_Video.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/events/EconomyEvents.h"
#include "foundation/events/GameFlowEvents.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/trace/Firebase_Template.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/engine/Service.h"
#include "platform/services/CloudAnalytics.h"
#include "services/Analytics/Analytics.h"

namespace quillet {
namespace {

// The starts of levels are reported ever more thinly.
bool IsReportedStart(int level) {
  // Every level up to 25, then 30, 35 and so on to 100, then 110, 120 and so on to 500, and none
  // after that.
  return level <= 25 || (level <= 100 && level % 5 == 0) || (level <= 500 && level % 10 == 0);
}

// Level 0 is excluded by hand, since 0 % 5 is 0 as well.
bool IsReportedEnd(int level) { return level != 0 && level <= 100 && level % 5 == 0; }

}  // namespace

using Core = Analytics_Template;

// A null instance stays null through the cast, so callers have to test the result.
Analytics* Core::i() { return dynamic_cast<Analytics*>(SingletonPersistant::i()); }

void Core::Initialize(std::shared_ptr<AnalyticsSettings> mySettings) {
  set = std::move(mySettings);
  // Returning here leaves the listeners below unregistered, so they can use set without testing
  // it.
  if (!set) {
    return Trace::LogError(
        "ERROR: Analyitics Settings Scriptable Object is null o wrong Scriptable Object");
  }
  GEVent_Not_NotificationClicked::RegisterWhileEnabled(this, &Core::Notifications_Listener);
  GEvent_Day_DailyGiftRecieved::RegisterWhileEnabled(
      this, [this](const GEvent_Day_DailyGiftRecieved& gift) {
        LaunchEvent(set->DailyGiftTaken, gift.index);
      });
  GEvent_GF_PlayerGoesIntoNewSession::RegisterWhileEnabled(this,
                                                           &Core::PlayerGoesIntoSession_Listener);
  GEvent_GF_SceneChange::RegisterWhileEnabled(this, [this](const GEvent_GF_SceneChange& change) {
    SetScene(change.sceneName, "GameFlow");
  });
  GEvent_GF_PlayerFinishSession::RegisterWhileEnabled(this, &Core::PlayerFinishesSession_Listener);
}

void Core::LaunchAnalytic(std::string s, Json parameters) {
  // The action may run after this call has returned, so it owns its name and parameters.
  Firebase_Template::DoFirebaseAction([name = std::move(s), parameters = std::move(parameters)] {
    Service<CloudAnalytics>().LogEvent(name, parameters);
  });
}

// Both sends two events, one named without the language and one with it. Use is not looked at
// here, so a caller that respects it has to check first.
void Core::LaunchEvent_(SingleAnalyticConfig& config, const AnalyticsDetails& details) {
  using enum AnalyticsLocalizeType;
  Json parameters = Json::Object();
  if (!config.LegacyAnalytic && details.amount)
    parameters.Set(config.ParameterName, *details.amount);
  if (config.Localize == No || config.Localize == Both) {
    LaunchAnalytic(config.NameFor(details, ""), parameters);
  }
  if (config.Localize == Yes || config.Localize == Both) {
    LaunchAnalytic(config.NameFor(details, Localization::SelectedCode()), parameters);
  }
}

void Core::LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount,
                       std::string extraText, bool swapExtraText) {
  if (!config.Use) return;
  LaunchEvent_(config,
               {.amount = amount, .extraText = std::move(extraText), .swap = swapExtraText});
}

int Core::LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                      std::string extraText) {
  if (!config.Use || !CountDictionary()) return -1;
  int& stored = (*CountDictionary())[config.UniqueID];
  // With UseCounter, a stored 4 becomes 5 whatever the amount; without it, an amount of 9 is
  // stored as 9. The profile is updated even if SendsAt then refuses the count.
  const int count = stored = amount && !UseCounter ? *amount : Saturated(int64_t{stored} + 1);
  if (config.SendsAt(count)) {
    LaunchEvent_(config, {.amount = UseCounter ? count : amount,
                          .extraText = std::move(extraText),
                          .counted = true});
  }
  return count;
}

void Core::LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                       std::optional<int> amountToGroupBy, bool swapSpecialGrouping) {
  LaunchEvent_(config, {.amount = amount,
                        .group = amountToGroupBy ? config.GroupOf(*amountToGroupBy) : "",
                        .swap = swapSpecialGrouping});
}

int Core::GroupLevelID(int levelID, int to, int max) {
  if (max > 0 && levelID > max) return 0;
  if (to <= 1) return levelID;
  // In steps of 20, levels 1 to 20 give 20 and 21 gives 40: taking one off first keeps an exact
  // multiple in its own group.
  return levelID <= 0 ? 0 : to * ((levelID - 1) / to + 1);
}

int Core::calculateHintsPlusCoins(const GEvent_GF_PlayerFinishSession& info) {
  const auto worth = [](int stock, const char* cost) {
    // A negative stock counts as none. The products are taken in 64 bits: 250 coins and 3 rockets
    // at 100 each make 550.
    return int64_t{std::max(stock, 0)} * CurrencyManager::i()->GetCost(cost);
  };
  return Saturated(info.CurrentCoins + worth(info.CurrentRockets, CurrencyManager::COST_ROCKET) +
                   worth(info.CurrentBullseye, CurrencyManager::COST_BULLSEYE));
}

void Core::SetScene(const std::string& SceneName, const std::string& ClassName) {
  const GameFlow& flow = *GameFlow::i();
  // Other scenes return here, before CurrentSession is read. Level 7 of a game scene becomes
  // language_scene_0007.
  if (!flow.IsGameScene(SceneName)) return SetCurrentScene(SceneName, ClassName);
  SetScene_ID(SceneName, flow.CurrentSession->Parameters().ID, ClassName);
}

void Core::SetScene_ID(const std::string& SceneName, int level_id, const std::string& ClassName) {
  SetCurrentScene(fmt::format("{}_{}_{:04}", Localization::SelectedCode(), SceneName, level_id),
                  ClassName);
}

void Core::SetCurrentScene(const std::string& screenName, const std::string& className) {
  LaunchAnalytic("screen_view",
                 Json::Object({{"screen_name", screenName}, {"screen_class", className}}));
}

void Core::RegisterMediationAd_Interstitial(Ad_Video& unit) {
  FollowClosing(unit, &Core::InterstitialOpening_Listener);
}

void Core::RegisterMediationAd_AppOpen(Ad_Video& unit) {
  FollowClosing(unit, &Core::AppOpenClosed_Listener);
}

// The ads may start before the analytics do, so the instance is looked up when an ad closes.
void Core::FollowClosing(Ad_Video& unit, void (Core::*listener)()) {
  followedUnits_->push_back(unit);
  // The list's address serves as the owner of the handler, which is how UnRegisterFromAds finds it
  // again. The listener is a pointer to a virtual method, so an override in Analytics is the one
  // that runs.
  unit.OnClosed.Add(&followedUnits_, [listener] {
    if (Core* core = i(); core && core->set) (core->*listener)();
  });
}

void Core::UnRegisterFromAds() {
  // The list is emptied first, so a second call finds nothing to do. References that have gone
  // null are skipped.
  for (Ad_Video* unit : std::exchange(*followedUnits_, {})) {
    if (unit) unit->OnClosed.RemoveAll(&followedUnits_);
  }
}

void Core::InterstitialOpening_Listener() {
  LaunchEvent(set->Interstitial_X, {}, /*UseCounter=*/true);
}

void Core::Notifications_Listener(const GEVent_Not_NotificationClicked&) {
  LaunchEvent(set->NotificationClicked, {}, std::optional<int>(), false);
}

void Core::PlayerGoesIntoSession_Listener(const GEvent_GF_PlayerGoesIntoNewSession& start) {
  if (IsReportedStart(start.level_id)) LaunchEvent(set->Game, start.level_id);
}

void Core::PlayerFinishesSession_Listener(const GEvent_GF_PlayerFinishSession& info) {
  const int level = info.session->Parameters().ID;
  // Swap makes a legacy name show the level first, then the group that the player's worth falls
  // in.
  if (IsReportedEnd(level)) LaunchEvent(set->Coins, level, calculateHintsPlusCoins(info), true);
}

}  // namespace quillet
