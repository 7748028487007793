// The facade's units, and its operations for each format.

#include "Ads/AdManager.h"
#include "Ads/AdsInternalAnalytics.h"
#include "Ads/Core/AdKeysRCSettings.h"
#include "Ads/Core/AdPreloaderBase.h"
#include "Ads/Modules/AppOpenAds/Ad_Video_AppOpen.h"
#include "Ads/Modules/Banner/Ad_Banner.h"
#include "Ads/Modules/Interstitial/Ad_Video_Interstitial.h"
#include "Ads/Modules/Rewardeds/Ad_Video_Rewarded.h"
#include "foundation/events/GameFlowEvents.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "services/Analytics/Analytics_Template.h"

namespace quillet {

namespace {

using Facade = AdManager_Template;

// The units of one format. The first is its default unit.
template <class Unit, class Record>
class Shelf {
 public:
  using SetUp = void (Facade::*)(std::shared_ptr<Record>);
  // How the format is spelled in reports.
  struct Words {
    const char* title;
    const char* upper;
    const char* lower;
    // The noun in Rebuild's second warning, which by default reads "Dictionary was not found"
    // after the title.
    const char* rebuilt = "Dictionary";
  };

  // `setUp` is the facade's own method for the format, and it leads back to Build. Rebuild goes
  // through it so that a late build takes the same steps as a normal one, such as starting the
  // banner's preload.
  Shelf(SetUp setUp, Words words) : setUp_(setUp), words_(words) {}

  // Tells whether a record was taken, not whether it held units. A record without configs counts
  // as built, so Has does not start a new attempt on each call.
  bool IsBuilt() const { return record_ != nullptr; }
  // Null while there are no units. The shortcuts below then answer with an error or false and do
  // not build the format.
  Unit* Default() const { return units_.empty() ? nullptr : units_.front().get(); }

  // Looks without building. The pointer is borrowed from the shelf and ends with the next Build,
  // which clears the units.
  Unit* Find(const std::string& alias) const {
    for (const auto& unit : units_) {
      if (unit->Alias() == alias) return unit.get();
    }
    return nullptr;
  }

  // The first question may build the whole format. If Rebuild stops before a record is taken, the
  // shelf stays unbuilt and the next question tries again.
  bool Has(const std::string& alias) {
    if (!IsBuilt()) Rebuild();
    return Find(alias) != nullptr;
  }

  Unit* Get(const std::string& alias) {
    // An unknown alias is reported only on a built shelf. If there is still none, Rebuild has
    // already logged the reason.
    if (!Has(alias) && IsBuilt()) {
      Trace::LogErrorFormat("Ads: ERROR Alias is not on {} dictionary", words_.lower);
    }
    return Find(alias);
  }

  LoadAdResponse LoadDefault(bool play) const {
    return Default() ? Default()->LoadAd(play) : LoadAdResponse::Error;
  }
  bool IsDefaultLoaded() const { return Default() && Default()->isLoaded(); }
  bool ShowDefault() const { return Default() && Default()->Show(); }

  void Build(Facade& facade, std::shared_ptr<Record> record, void (*listen)(Unit&)) {
    // A null record becomes an empty one, so the shelf still counts as built. It is stored before
    // the units are made, so a later Rebuild can use it again if that work throws.
    record_ = record ? std::move(record) : std::make_shared<Record>();
    units_.clear();
    // Lets a unit hand a callback and its text to the facade's queue, which is drained on the main
    // thread. The facade is captured by reference, so it must outlive every use of this.
    const auto hop = [&facade](auto callback, std::string text) {
      facade.Enqueue(std::move(callback), std::move(text));
    };
    for (auto& config : record_->Configs()) {
      // The first entry of an alias wins. With the aliases A, B, A the shelf holds A and B, and
      // the third config is neither merged nor initialized.
      if (Find(config.Alias)) {
        Trace::LogErrorFormat("Ads: {} alias {} is listed twice", words_.title, config.Alias);
        continue;
      }
      // Each unit has its own allocation, so this reference and the pointers handed out stay valid
      // while the vector grows.
      Unit& unit = *units_.emplace_back(std::make_unique<Unit>());
      // The keys and the ad type go into the config before it is handed to Initialize.
      config.Merge(Facade::adKeys().GetKey(config.Alias));
      config.AdType = unit.GetAdType();
      // GetNoAds is passed as a function, so the unit can ask for the current state instead of
      // keeping the one from start-up.
      unit.Initialize(config, Facade::GetNoAds, hop);
      unit.OnLoadAttempt.Add([](Ad_Video& loader, LoadAdResponse response) {
        Facade::OnAdLoadAttempt->Fire(loader, response);
      });
      listen(unit);
      AdsInternalAnalytics::RegisterAdInstance(unit);
    }
  }

  // For a caller who comes before the format's module, or after a failed start-up.
  void Rebuild() {
    const auto& [title, upper, lower, rebuilt] = words_;
    Trace::LogWarningFormat("Ads: {} Dictionary was not found, attempting regenration", title);
    // The record of an earlier build comes before the one in the resources, so settings that were
    // passed to the set-up method are kept.
    const auto record = record_ ? record_ : Resources::Load<Record>(Record::pathFromResources);
    // Without a facade there is no object to call `setUp_` on. If both are missing, the log names
    // the settings.
    if (!record || !Facade::i()) {
      return Trace::LogErrorFormat(
          "Ads: ERROR NO {} DICTIONARY: {}", upper,
          record ? "AdManager instance not found" : "Cannot Load Settings");
    }
    Trace::LogWarningFormat("Ads: {} {} was not found, regenrating it", title, rebuilt);
    // A standard exception ends here as a log entry and does not reach a caller who only asked
    // about an alias.
    try {
      (Facade::i()->*setUp_)(record);
    } catch (const std::exception& error) {
      Trace::LogErrorFormat(
          "Ads: {} Dictionary was not found, and failed to regenerating it: {}\n{}", title,
          error.what(), Log::StackText());
    }
  }

 private:
  SetUp setUp_;
  Words words_;
  std::shared_ptr<Record> record_;
  std::vector<std::unique_ptr<Unit>> units_;
};

// Owns the units of every format, and so whatever the getters return. Each shelf is paired with
// the set-up method that fills it.
struct Shelves {
  Shelf<Ad_Video_AppOpen, AdSettings_AppOpen> appOpens{&Facade::SetUp_AppOpen,
                                                       {"AppOpen", "APPOPEN", "appopen"}};
  Shelf<Ad_Banner, AdSettings_Banner> banners{&Facade::SetUp_Banner,
                                              {"Banner", "BANNER", "banner", "BANNER"}};
  Shelf<Ad_Video_Interstitial, AdSettings_Interstitial> interstitials{
      &Facade::SetUp_Interstitials, {"Interstitial", "INTERSTITIAL", "interstitial"}};
  Shelf<Ad_Video_Rewarded, AdSettings_Rewarded> rewardeds{&Facade::SetUp_Rewardeds,
                                                          {"Rewarded", "REWARDED", "rewarded"}};
};
PerRun<Shelves> shelves;

// Passes a unit's signal on to a facade signal with the same argument types. `to` is captured by
// reference, so it must be long-lived, as the facade's static members are.
template <class... Args>
void Relay(Signal<Args...>& from, PerRun<Signal<Args...>>& to) {
  from.Add([&to](Args... args) { to->Fire(args...); });
}

void ClearFlagsAtTheEnd(Ad_Video& unit) {
  // A show can end by closing or by failing, so both signals run this. With the first alone, a
  // failed show could leave MinimizedForAd set.
  const auto clear = [] {
    Facade::MinimizedForAd = false;
    LoadingScreenManager::SetWaitInterstitial(false);
  };
  unit.OnClosed.Add(clear);
  unit.OnFailedToShow.Add(clear);
}

void ListenToAppOpen(Ad_Video_AppOpen& unit) {
  ClearFlagsAtTheEnd(unit);
  unit.OnAppOpenClosed.Add(Facade::FireTimersReset);
  Relay(unit.OnAppOpenClosed, Facade::OnAppOpenClosed);
  Relay(unit.OnAppOpenLoaded, Facade::OnAppOpenLoaded);
  Relay(unit.OnAppOpenFailedToLoad, Facade::OnAppOpenFailToLoad);
  Relay(unit.OnAppOpenFailedToOpen, Facade::OnAppOpenFailedToShow);
  Relay(unit.OnAppOpenOpening, Facade::OnAppOpenOpening);
  Relay(unit.OnAppOpenPaidEvent, Facade::OnAppOpenPaidEvent);
  Relay(unit.OnAppOpenClickedEvent, Facade::OnAppOpenRecordImpression);
  Analytics_Template::RegisterMediationAd_AppOpen(unit);
}

// A banner is not a full-screen ad, so this clears no flags and resets no timers, unlike the other
// three formats.
void ListenToBanner(Ad_Banner& unit) {
  Relay(unit.OnBannerCollapse, Facade::OnBannerCollapsed);
  Relay(unit.OnBannerFailedToLoaded, Facade::OnBannerFailedToLoad);
  Relay(unit.OnBannerPaidEvent, Facade::OnBannerPaidEvent);
  Relay(unit.OnBannerClickedEvent, Facade::OnBannerClickedEvent);
  Relay(unit.OnBannerLoaded, Facade::OnBannerLoaded);
  Relay(unit.OnBannerExpanded, Facade::OnBannerOpening);
  Relay(unit.OnBannerHideCalled, Facade::OnBannerHideCalled);
  Relay(unit.OnBannerShowCalled, Facade::OnBannerShowCalled);
}

void ListenToInterstitial(Ad_Video_Interstitial& unit) {
  ClearFlagsAtTheEnd(unit);
  unit.OnInterstitialClosed.Add(Facade::FireTimersReset);
  Relay(unit.OnInterstitialClosed, Facade::OnInterstitialClosed);
  Relay(unit.OnInterstitialFailedToLoad, Facade::OnInterstitialFailedToLoad);
  Relay(unit.OnInterstitialFailedToShow, Facade::OnInterstitialFailedToShow);
  Relay(unit.OnInterstitialPaidEvent, Facade::OnInterstitialPaidEvent);
  Relay(unit.OnInterstitialLoaded, Facade::OnInterstitialLoaded);
  Relay(unit.OnInterstitialOpening, Facade::OnInterstitialOpening);
  Relay(unit.OnInterstitialClickedEvent, Facade::OnInterstitialClicked);
  Analytics_Template::RegisterMediationAd_Interstitial(unit);
}

void ListenToRewarded(Ad_Video_Rewarded& unit) {
  ClearFlagsAtTheEnd(unit);
  // The timers start over when the reward is earned, not at the close as for app-open ads and
  // interstitials. A video closed without a reward does not reset them from here.
  unit.OnRewardedUserEarnedReward.Add(Facade::FireTimersReset);
  Relay(unit.OnRewardedLoaded, Facade::OnRewardedLoaded);
  Relay(unit.OnRewardedClosed, Facade::OnRewardedClosed);
  Relay(unit.OnRewardedFailedToLoad, Facade::OnRewardedFailedToLoad);
  Relay(unit.OnRewardedFailedToShow, Facade::OnRewardedFailedToShow);
  Relay(unit.OnRewardedOpening, Facade::OnRewardedOpening);
  Relay(unit.OnRewardedUserEarnedReward, Facade::OnRewardedUserEarnedReward);
  Relay(unit.OnRewardedClicked, Facade::OnRewardedClicked);
  Relay(unit.OnRewardedPaidEvent, Facade::OnRewardedPaidEvent);
  Relay(unit.OnRewardedStartedLoading, Facade::OnRewardedStartedLoading);
  Relay(unit.OnRewardedStoppedLoading, Facade::OnRewardedStoppedLoading);
  Analytics_Template::RegisterMediationAd_Rewarded(unit);
}

}  // namespace

// For app-open ads, interstitials and rewarded videos, the lookups by alias may build the shelf on
// demand. The default-unit getters and the load, loaded and show shortcuts use only what is
// already there.
void Facade::SetUp_AppOpen(std::shared_ptr<AdSettings_AppOpen> record) {
  shelves->appOpens.Build(*this, std::move(record), ListenToAppOpen);
}
Ad_Video_AppOpen* Facade::GetAppOpen(const std::string& alias) {
  return shelves->appOpens.Get(alias);
}
Ad_Video_AppOpen* Facade::GetDefaultAppOpen() { return shelves->appOpens.Default(); }
bool Facade::IsAppOpen(const std::string& alias) { return shelves->appOpens.Has(alias); }
LoadAdResponse Facade::AppOpen_LoadAd(bool play) { return shelves->appOpens.LoadDefault(play); }
bool Facade::AppOpen_isLoaded() { return shelves->appOpens.IsDefaultLoaded(); }
bool Facade::AppOpen_Show() { return shelves->appOpens.ShowDefault(); }
// Rebuild does not check whether the shelf is built, so calling this on a built one replaces its
// units and ends the pointers to the old ones.
void Facade::OnDemandAppOpenInit() { shelves->appOpens.Rebuild(); }

void Facade::SetUp_Interstitials(std::shared_ptr<AdSettings_Interstitial> record) {
  shelves->interstitials.Build(*this, std::move(record), ListenToInterstitial);
}
Ad_Video_Interstitial* Facade::GetInterstitial(const std::string& alias) {
  return shelves->interstitials.Get(alias);
}
bool Facade::IsInterstitial(const std::string& alias) { return shelves->interstitials.Has(alias); }
LoadAdResponse Facade::Interstitial_LoadAd(bool play) {
  return shelves->interstitials.LoadDefault(play);
}
bool Facade::Interstitial_isLoaded() { return shelves->interstitials.IsDefaultLoaded(); }
bool Facade::Interstitial_Show() { return shelves->interstitials.ShowDefault(); }
void Facade::OnDemandInterstitialInit() { shelves->interstitials.Rebuild(); }

void Facade::SetUp_Rewardeds(std::shared_ptr<AdSettings_Rewarded> record) {
  shelves->rewardeds.Build(*this, std::move(record), ListenToRewarded);
}
Ad_Video_Rewarded* Facade::GetRewarded(const std::string& alias) {
  return shelves->rewardeds.Get(alias);
}
Ad_Video_Rewarded* Facade::GetDefaultRewarded() { return shelves->rewardeds.Default(); }
bool Facade::IsRewarded(const std::string& alias) { return shelves->rewardeds.Has(alias); }
LoadAdResponse Facade::Rewarded_LoadAd(bool play) { return shelves->rewardeds.LoadDefault(play); }
bool Facade::Rewarded_isLoaded() { return shelves->rewardeds.IsDefaultLoaded(); }
bool Facade::Rewarded_Show() { return shelves->rewardeds.ShowDefault(); }
void Facade::OnDemandRewardedInit() { shelves->rewardeds.Rebuild(); }

void Facade::SetUp_Banner(std::shared_ptr<AdSettings_Banner> record) {
  shelves->banners.Build(*this, std::move(record), ListenToBanner);
  // Started even without a default banner, because the end of this routine sets the flag that lets
  // the other preloads go on.
  StartRoutine(PreloadBanner(shelves->banners.Default()));
}
bool Facade::IsBanner(const std::string& alias) { return shelves->banners.Has(alias); }
LoadAdResponse Facade::Banner_LoadAd(bool show) { return shelves->banners.LoadDefault(show); }
bool Facade::Banner_isLoaded() { return shelves->banners.IsDefaultLoaded(); }
void Facade::OnDemandBannerInit() { shelves->banners.Rebuild(); }

Ad_Banner* Facade::GetBanner(const std::string& alias) {
  // Unlike the other getters by alias, this one never builds the shelf. Before the banner set-up
  // it reports the missing dictionary and gives null, while IsBanner would try to build it.
  Ad_Banner* banner = shelves->banners.Find(alias);
  if (!shelves->banners.IsBuilt()) {
    Trace::LogError("Ads: ERROR NO BANNER DICTIONARY");
  } else if (!banner) {
    Trace::LogErrorFormat("Ads: ERROR Alias {} is not on banner dictionary", alias);
  }
  return banner;
}

// The banner gets the first request: the other preloads wait for the end of this.
Routine Facade::PreloadBanner(Ref<Ad_Banner> banner) {
  co_await Until([] { return *AdPreloaderBase::CanPreloadsBeStarted; });
  // If no banner is wanted, no load is requested here. The loop below tests `banner` on each pass
  // because a rebuild can destroy the unit between frames.
  if (banner && ShouldBeBanner(true)) banner->LoadAd();
  while (banner && (banner->isLoading() || banner->IsBeingCreated())) co_await NextFrame();
  // Set whatever the outcome: a finished or failed load, no banner wanted, or a unit that is gone.
  // Otherwise the other preloads would keep waiting.
  AdPreloaderBase::BannerLoadFinished = true;
}

// The banner belongs to the scene that showed it. Whatever comes next, the loading screen first,
// shows it again only if its own rule asks for it.
void Facade::OnEnabled() {
  GEvent_GF_SceneChange::RegisterWhileEnabled(this,
                                              [](const GEvent_GF_SceneChange&) { Banner_Hide(); });
}

void Facade::Banner_Show(bool force) {
  const GameFlow* flow = GameFlow::i();
  // Without a GameFlow instance there is no scene to judge by, so the show is not refused here.
  if (!force && flow && (flow->IsMenuScene() || flow->IsLoadingScene())) return;
  if (!shelves->banners.Default() || !i() || !i()->ShouldBeBanner(true)) return;
  // A wait left over from an earlier Banner_Hide would hide this banner once it came up, so it has
  // to stop before the show.
  i()->stopWaitHide();
  shelves->banners.ShowDefault();
}

void Facade::Banner_Hide() {
  Ad_Banner* banner = shelves->banners.Default();
  if (!banner || !i()) return;
  // A banner that is marked as shown but still loading does not count as on screen.
  const bool onScreen = banner->Shown() && banner->isLoaded();
  // One wait at a time is enough: a second Banner_Hide during it starts no other.
  if (!onScreen && !i()->_hideBannerCor) {
    i()->_hideBannerCor = i()->StartRoutine(i()->waitForHideBanner(banner));
  }
  banner->Hide();
}

// Catches a banner that comes up after it was told to hide, because its load ended later.
Routine Facade::waitForHideBanner(Ref<Ad_Banner> banner) {
  // The ad service's answers come as posts, and run in a frame.
  const auto up = [banner] { return !banner || (banner->Shown() && banner->isLoaded()); };
  // The wait also ends when the unit is destroyed, so the routine does not run on without a
  // banner.
  co_await UntilChange(up);
  co_await NextFrame();
  // Tested again, since the unit may have gone during that last frame.
  if (banner) banner->Hide();
}

bool Facade::Banner_Shown() {
  const Ad_Banner* banner = shelves->banners.Default();
  return banner && banner->Shown();
}

float Facade::Banner_Width() {
  const Ad_Banner* banner = shelves->banners.Default();
  return banner ? banner->Banner_Width() : 0;
}

float Facade::GetBannerHeightInPixels(float canvasHeight) {
  const AdMediation& sdk = Service<AdMediation>();
  // Height times density gives screen pixels, and dividing by the screen's height turns them into
  // a share of it, which is applied to the canvas. A height of 50 at density 3 is 150 pixels; on a
  // 2400-pixel screen that is 0.0625, or 120 units of a canvas 1920 high.
  const float height =
      sdk.AdaptiveBannerHeight() * sdk.ScreenDensity() / Screen::Height() * canvasHeight;
  Trace::LogWarningFormat("BannerChanger: true PixelSize is {} height Of Canvas: {}", height,
                          canvasHeight);
  return height;
}

}  // namespace quillet
