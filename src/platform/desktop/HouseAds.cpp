/*
 * Plays the part of an ad network inside the game. Load waits for the configured time, then marks
 * the unit ready or reports a failure; Show spends that readiness and gives HostOverlay a
 * full-screen window, whose answer becomes the reward and the closing report. For banners the
 * wishes are kept by unit, and RefreshBanner brings the view in line with them and with readiness.
 * Results reach the game through onReport.
 */
#include "platform/desktop/HouseAds.h"

#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Record.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/engine/Template.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"

namespace quillet {

namespace {

using Kind = AdReport::Kind;
using Outcome = HostSettings::AdOutcome;

constexpr float kBannerPoints = 50;
constexpr double kBannerRetrySeconds = 30;
// Must differ from HostOverlay::kDismissed, as a single choice number tells a watched ad from one
// left early.
constexpr int kWatched = 0;

struct Terms {
  const char* format;
  float seconds;
  double revenue;
};

Terms TermsOf(AdFormat format) {
  constexpr Terms kByFormat[] = {
      {"BANNER", 0, 0.0002}, {"INTER", 4, 0.004}, {"REWARDED", 5, 0.01}, {"APPOPEN", 3, 0.003}};
  // The format's value is the index, so the rows must keep the order of AdFormat, and a new format
  // needs a row of its own. Value 2, for example, picks the "REWARDED" row with its 5 seconds.
  return kByFormat[static_cast<int>(format)];
}

void Record(std::string_view call, Json args) {
  Service<Journal>().Record("ads", call, std::move(args));
}

Json About(AdFormat format, const std::string& unitId) {
  return Json::Object({{"format", EnumName(format)}, {"unit", unitId}});
}

AdReport ReportOn(AdFormat format, const std::string& unitId, const std::string& placement = "") {
  const Terms terms = TermsOf(format);
  return {.format = format,
          .unitId = unitId,
          .info = AdInfo{unitId, terms.format, "House", "house", placement, terms.revenue,
                         "estimated"}};
}

}  // namespace

void HouseAds::SetHasUserConsent(bool consent) {
  Record("user_consent", Json::Object({{"value", consent}}));
}

void HouseAds::SetDoNotSell(bool doNotSell) {
  Record("do_not_sell", Json::Object({{"value", doNotSell}}));
}

void HouseAds::SetCreativeDebuggerEnabled(bool enabled) {
  Record("creative_debugger", Json::Object({{"value", enabled}}));
}

void HouseAds::Initialize(const std::vector<std::string>& unitIds,
                          std::function<void(Configuration)> started) {
  Record("initialize", Json::Object({{"units", ToJson(unitIds)}}));
  PostToMainThread(std::bind_front(started, Configuration{true, Service<HostSettings>().country}));
}

void HouseAds::SetLocalExtraParameter(AdFormat format, const std::string& unitId,
                                      const std::string& key, const std::string& value) {
  Json args = About(format, unitId);
  args.Set(key, value);
  Record("extra_parameter", args);
}

void HouseAds::Post(AdReport ad, Kind kind) {
  // The report is a copy, so a caller can post the same one several times under different kinds,
  // as Present does.
  ad.kind = kind;
  PostToMainThread([this, ad] { onReport.Fire(ad); });
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
  Record("load", About(format, unitId));
  StartTask(*this, Fetch(format, unitId));
}

// The unit is taken by value because the coroutine goes on after the caller's string may be gone.
Routine HouseAds::Fetch(AdFormat format, std::string unitId) {
  const HostSettings& settings = Service<HostSettings>();
  co_await RealSeconds(settings.adLoadSeconds);
  AdReport ad = ReportOn(format, unitId);
  // Read after the wait, so a setting changed while the ad loads still decides how this load ends.
  // Being offline goes before the chosen outcome, and is reported as NoNetwork.
  if (settings.online && settings.adOutcome != Outcome::kNoFill) {
    // Loads do not add up: two loads of the same unit still allow one Show.
    ready_.insert(unitId);
    Post(ad, Kind::kLoaded);
    co_return;
  }
  ad.info.reset();
  ad.error = {settings.online ? AdErrorCode::NoFill : AdErrorCode::NoNetwork, "No ad was found."};
  Post(ad, Kind::kLoadFailed);
}

void HouseAds::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
  Json args = About(format, unitId);
  args.Set("placement", placement);
  Record("show", args);

  AdReport ad = ReportOn(format, unitId, placement);
  // The order of these checks matters. A Show refused because another ad is up leaves the loaded
  // ad ready, while one that fails at display has already erased it, and the unit must be loaded
  // again.
  if (showing_) {
    ad.error = {AdErrorCode::AlreadyShowing, "Another ad is on the screen."};
  } else if (!ready_.erase(unitId)) {
    ad.error = {AdErrorCode::NotReady, "No ad is loaded."};
  } else if (Service<HostSettings>().adOutcome == Outcome::kFailShow || !looks->fullScreen) {
    ad.error = {AdErrorCode::DisplayFailed, "The ad could not be shown."};
  } else {
    return Present(ad);
  }
  Post(ad, Kind::kDisplayFailed);
}

void HouseAds::Present(AdReport ad) {
  // Set before the window opens, as it may have to wait behind others in the overlay. A second
  // Show is refused during that wait too.
  showing_ = true;
  // Before the window, which pauses the game and with it the delivery of reports.
  Post(ad, Kind::kDisplayed);
  Post(ad, Kind::kRevenuePaid);

  const Spot spot{spots_++, TermsOf(ad.format).seconds, ad.format == AdFormat::Rewarded};
  const auto window = [spot](Node& parent, HostOverlay::Answer close) -> Node& {
    // Both endings go through the same close: watched gives 0 and left gives -1. The back key also
    // gives -1, so it counts as leaving early.
    return looks->fullScreen(parent, spot, std::bind_front(close, kWatched),
                             std::bind_front(close, HostOverlay::kDismissed));
  };
  const auto finish = [this, ad, spot](int choice) mutable {
    // Cleared before the reports go out, so that a listener can show another ad in reply.
    showing_ = false;
    Json args = About(ad.format, ad.unitId);
    args.Set("watched", choice == kWatched);
    Record("close", args);
    if (spot.rewarded && choice == kWatched) {
      ad.kind = Kind::kRewarded;
      ad.reward = {"reward", 1};
      // Fired at once, since the overlay has already posted this answer to the main thread. The
      // reward comes before the hidden report, so the game knows of it by the time the ad is
      // reported closed.
      onReport.Fire(ad);
    }
    ad.kind = Kind::kHidden;
    onReport.Fire(ad);
  };
  Service<HostOverlay>().Show(
      {.name = EnumName(ad.format) + "Ad", .window = window, .pausesGame = true}, finish);
}

void HouseAds::SetBannerBackgroundColor(const std::string& unitId, Color color) {
  // The entry is made on first use, so colour and placement may be set before CreateBanner. The
  // colour is read when the view is built, and a later one does not reach a view that exists.
  banners_[unitId].background = color;
}

void HouseAds::SetBannerPlacement(const std::string& unitId, const std::string& placement) {
  banners_[unitId].placement = placement;
}

void HouseAds::CreateBanner(const std::string& unitId, AdViewPosition position) {
  Record("create_banner", About(AdFormat::Banner, unitId));
  banners_[unitId].position = position;
  StartTask(*this, FetchBanner(unitId));
}

Routine HouseAds::FetchBanner(std::string unitId) {
  while (true) {
    // Each failed try posts its own load failure. With the default 0.2 seconds of loading, the
    // tries begin about 30.2 seconds apart.
    co_await Fetch(AdFormat::Banner, unitId);
    if (IsReady(unitId)) break;
    co_await RealSeconds(kBannerRetrySeconds);
  }
  // The banner may have been asked for before it was loaded, so this is where it first appears in
  // that case.
  RefreshBanner(unitId);
}

void HouseAds::ShowBanner(const std::string& unitId) {
  Record("show_banner", About(AdFormat::Banner, unitId));
  banners_[unitId].wanted = true;
  RefreshBanner(unitId);
}

void HouseAds::HideBanner(const std::string& unitId) {
  Record("hide_banner", About(AdFormat::Banner, unitId));
  banners_[unitId].wanted = false;
  RefreshBanner(unitId);
}

void HouseAds::RefreshBanner(const std::string& unitId) {
  Banner& banner = banners_[unitId];
  const bool visible = banner.wanted && IsReady(unitId);
  // The view is built once and then kept, so revenue is reported for the first appearance and not
  // when a hidden banner returns.
  if (visible && !banner.view && looks->banner) {
    const auto build = [&banner](Node& parent) -> Node& {
      return looks->banner(parent, banner.position, banner.background);
    };
    banner.view = Instantiate(build, Scenes::Host());
    Post(ReportOn(AdFormat::Banner, unitId, banner.placement), Kind::kRevenuePaid);
  }
  if (banner.view) ShowOrHide(*banner.view, visible);
}

void HouseAds::ShowOrHide(Node& view, bool visible) {
  Animator* motion = view.Get<Animator>();
  // An inactive view is switched directly, as is one without the leaving state.
  const bool eases = motion && motion->HasState(kBannerLeaving) && view.ActiveSelf();
  if (!eases) {
    view.SetActive(visible);
    return;
  }
  const bool leaving = motion->IsIn(kBannerLeaving);
  // The view stays active here, and the animation hides it at its end. Hiding again while it
  // leaves does not restart the animation.
  if (!visible && !leaving) motion->Play(kBannerLeaving);
  if (visible && leaving) motion->Play(kBannerArriving);
}

float HouseAds::AdaptiveBannerHeight() const { return kBannerPoints; }

float HouseAds::ScreenDensity() const {
  // Makes kBannerPoints times the density equal the banner's height on the screen: at a reference
  // scale of 1 this is 120 / 50 = 2.4, and 50 points give 120 again.
  return Canvas::ReferenceScale() * kBannerHeight / kBannerPoints;
}

}  // namespace quillet
