#pragma once

#include "Ads/Core/AdConfig.h"
#include "Ads/Core/AdMetadata.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

namespace quillet {

class Ad_Video;

BOOST_DEFINE_ENUM_CLASS(LoadAdResponse, NotInitializedError, NoAds, Loading, Loaded, Error, Started,
                        Banner_AlreadyExists, Showing, NoInternet, Banner_CreateFromShow,
                        Banner_CreateFromLoad)

// The reasons there may be for a player to get no ads.
struct NoAdsSettings {
  bool ProfileNoAds = false;
  bool BlockedByVersion = false;
  bool BlockedByCMP = false;
};
using GetNoAds_Handler = std::function<NoAdsSettings()>;

using AdHandler = Signal<Ad_Video&>;
using AdLoadHandler = Signal<Ad_Video&, LoadAdResponse>;
using AdInfoHandler = Signal<Ad_Video&, const AdInfo&>;
using AdFailedToLoadHandler = Signal<Ad_Video&, const AdError&>;
using AdFailedToShowHandler = Signal<Ad_Video&, const AdError&, const AdInfo&>;
using AdEarnedRewardHandler = Signal<Ad_Video&, const AdReward&, const AdInfo&>;

// One ad-unit id of the mediation SDK. It decides whether a load may start, and turns the SDK's
// reports into events, which pass through the facade's queue. It never retries: preloaders do.
class Ad_Video : public Object {
 public:
  // Has the callback called later, with the text.
  using Hop = std::function<void(std::function<void(std::string)> callback, std::string text)>;

  // Every format has these events, and knows them by names of its own as well.
  AdInfoHandler OnLoaded;
  AdFailedToLoadHandler OnFailedToLoad;
  AdInfoHandler OnOpening;
  AdFailedToShowHandler OnFailedToShow;
  AdInfoHandler OnClicked;
  AdInfoHandler OnPaid;
  AdInfoHandler OnClosed;

  // These do not wait for the queue.
  AdLoadHandler OnLoadAttempt;
  AdHandler OnShowAttempt;
  AdInfoHandler OnShown_Unsafe;
  AdInfoHandler OnPaidEvent_Unsafe;

  std::string LastStackTrace;  // of the request that is being carried out
  int FailedPreloads = 0;      // in a row
  std::string PreloadOrigin;   // the preloader that looks after this unit

  virtual void Initialize(const AdConfig& conf, GetNoAds_Handler getNoAds, Hop changeThreadAction);

  const AdConfig& GetAdConfig() const { return myConfig; }
  const std::string& ID() const { return myConfig.AdUnitID_Android; }
  const std::string& Alias() const { return myConfig.Alias; }
  bool NoAdsDependant() const { return myConfig.NoAdsDependant; }
  AdFormat Format() const { return format_; }
  Ad_Type GetAdType() const;
  std::string GetAdTypeString() const;

  bool Initialized() const;
  bool GetNoAds() const;
  bool isLoaded() const { return Initialized() && GetLoaded(); }
  bool isLoading() const { return loading; }
  bool isShowing() const { return showing; }
  bool FirstLoadedOrFailed() const { return fristLoadTry; }

  LoadAdResponse LoadAd(bool PlayAfterLoad = false);
  // Answers whether the SDK was asked to show an ad.
  virtual bool Show() = 0;

  void SetMetadata(AdMetadata tag);
  const std::optional<AdMetadata>& LoadMetadata() const { return loadMetadata; }
  const std::optional<AdMetadata>& Metadata() const { return metadata; }
  const std::string& LastMediationClassName() const { return lastMediation; }

 protected:
  explicit Ad_Video(AdFormat format) : format_(format) {}

  virtual bool GetLoaded() const;
  virtual bool IsBlockedBy(NoAdsSettings reasons) const;
  virtual void LoadTheAd();
  // A report for this unit is heard at once, and handled once it has come through the queue.
  virtual void Hear(const AdReport& report);
  virtual void Handle(const AdReport& report, const AdInfo& info);

  void FinishedInitializing();
  void ShowFullScreen();
  void ChangeThread(Action act);
  void Breadcrumb(const std::string& doing) const;

  bool loading = false;
  bool showing = false;
  bool playAfter_loaded = false;

 private:
  LoadAdResponse _LoadAd(bool PlayAfterLoad);
  void OnReport(const AdReport& report);
  void SetAdInfo(const std::optional<AdInfo>& adInfo);

  AdFormat format_;
  AdConfig myConfig{.Alias = "", .AdUnitID_Android = ""};
  Hop changeThreadAction;
  GetNoAds_Handler GetNoAds_Action;
  std::optional<AdMetadata> loadMetadata;
  std::optional<AdMetadata> metadata;  // of the current show
  std::string lastMediation;
  bool firstInit = false;
  bool fristLoadTry = false;
  bool loadAfterInit = false;
};

}  // namespace quillet
