/*
 * Each override hands a call name and its data as JSON to the private Record, which files them
 * under the service name "attribution". No state is kept between calls.
 */
#pragma once

#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"
#include "platform/services/Attribution.h"

namespace quillet {

// Writes each call to the journal, without the app's token.
class LocalAttribution : public Attribution {
 public:
  // The token is left unnamed and so stays out of the entry.
  void Start(const std::string&, const Options& options) override {
    Record("start", ToJson(options));
  }
  void EndFirstSessionDelay() override { Record("end_delay"); }
  void TrackThirdPartySharing(const Sharing& sharing) override {
    Record("sharing", ToJson(sharing));
  }
  void TrackAdRevenue(const AdRevenue& revenue) override { Record("ad_revenue", ToJson(revenue)); }
  // The two states are told apart by the call's name, with empty args.
  void SetPaused(bool paused) override { Record(paused ? "pause" : "resume"); }

 private:
  static void Record(std::string_view call, Json args = Json::Object()) {
    Service<Journal>().Record("attribution", call, std::move(args));
  }
};

}  // namespace quillet
