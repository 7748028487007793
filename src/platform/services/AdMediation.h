#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Signal.h"

namespace quillet {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
BOOST_DESCRIBE_ENUM(AdFormat, Banner, Interstitial, Rewarded, AppOpen)

enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
BOOST_DESCRIBE_ENUM(AdViewPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
                    BottomLeft, BottomCenter, BottomRight)

enum class AdErrorCode { Unspecified, NoFill, NoNetwork, NotReady, AlreadyShowing, DisplayFailed };
BOOST_DESCRIBE_ENUM(AdErrorCode, Unspecified, NoFill, NoNetwork, NotReady, AlreadyShowing,
                    DisplayFailed)

// What the network says of one ad.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string Format;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  double Revenue = 0;            // in US dollars
  std::string RevenuePrecision;  // such as "exact" or "estimated"
};

struct AdError {
  AdErrorCode Code = AdErrorCode::Unspecified;
  std::string Message;
};

struct AdReward {
  std::string Label;
  int Amount = 0;
};

// Something that has happened to an ad unit.
struct AdReport {
  enum class Kind {
    kLoaded,
    kLoadFailed,
    kDisplayed,
    kDisplayFailed,
    kClicked,
    kRevenuePaid,
    kRewarded,
    kHidden,
    kExpanded,
    kCollapsed
  };

  Kind kind = Kind::kLoaded;
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  std::optional<AdInfo> info;
  AdError error;    // of the two failures
  AdReward reward;  // of kRewarded
};

// The SDK that sells the game's ad space. Its reports come on the main thread, in order, and never
// inside the call that causes them.
class AdMediation {
 public:
  struct Configuration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
    bool IsTestModeEnabled = false;
  };

  Signal<const AdReport&> onReport;  // for every unit

  virtual ~AdMediation() = default;

  // These come before Initialize.
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void Initialize(const std::vector<std::string>& unitIds,
                          std::function<void(Configuration)> started) = 0;

  // Read at the unit's next load.
  virtual void SetLocalExtraParameter(AdFormat format, const std::string& unitId,
                                      const std::string& key, const std::string& value) = 0;

  // Full-screen ads. A load ends in kLoaded or kLoadFailed, a show in kHidden or kDisplayFailed.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  // A banner loads by itself once it is created, and again after each failure.
  virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  virtual void CreateBanner(const std::string& unitId, AdViewPosition position) = 0;
  virtual void SetBannerPlacement(const std::string& unitId, const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual float AdaptiveBannerHeight() const = 0;  // in points, at the screen's full width
  virtual float ScreenDensity() const = 0;         // pixels to a point
};

}  // namespace quillet
