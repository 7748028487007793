/*
 * Declares the interface to the attribution SDK and the plain values passed to it, with no state
 * or behaviour of its own. Each struct repeats its fields in QUILLET_RECORD, so a change to the
 * fields has to be made in both places.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// The attribution SDK, which tells where players came from and what they earn.
class Attribution {
 public:
  struct Options {
    std::string environment = "production";
    std::string logLevel = "suppress";
    std::string socialAppId;
    bool sendInBackground = true;
    bool launchDeferredDeeplink = true;
    bool needsCost = false;
    bool coppaCompliant = false;
    bool linkMe = false;
    std::string defaultTracker;
    bool startDelay = true;  // until EndFirstSessionDelay
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool playStoreKidsApp = false;
    bool adServicesInfoReading = true;
    bool idfaInfoReading = true;
    bool skanAttribution = true;
    QUILLET_RECORD(Options, (), environment, logLevel, socialAppId, sendInBackground,
                   launchDeferredDeeplink, needsCost, coppaCompliant, linkMe, defaultTracker,
                   startDelay, preinstallTracking, preinstallFilePath, playStoreKidsApp,
                   adServicesInfoReading, idfaInfoReading, skanAttribution);
  };

  struct GranularOption {
    std::string partner, key, value;
    QUILLET_RECORD(GranularOption, (), partner, key, value);
  };

  // As constructed it asks for no change: `enabled` is empty, which is not the same as false, and
  // there are no options.
  struct Sharing {
    std::optional<bool> enabled;  // nothing leaves it as it is
    std::vector<GranularOption> options;
    QUILLET_RECORD(Sharing, (), enabled, options);
  };

  // `currency` starts empty, so the caller has to name the one that `revenue` is in.
  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency, network, unit, placement;
    QUILLET_RECORD(AdRevenue, (), source, revenue, currency, network, unit, placement);
  };

  virtual ~Attribution() = default;

  virtual void Start(const std::string& appToken, const Options& options) = 0;
  // Goes with `startDelay`, which is true by default, so a caller that keeps the defaults needs
  // this call to end the delay.
  virtual void EndFirstSessionDelay() = 0;
  virtual void TrackThirdPartySharing(const Sharing& sharing) = 0;  // before the start too
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace quillet
