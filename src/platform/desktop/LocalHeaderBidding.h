#pragma once

#include "platform/services/HeaderBidding.h"

namespace quillet {

// Nobody bids for the desktop's ad space: each request goes to the journal, and is declined.
class LocalHeaderBidding : public HeaderBidding {
 public:
  void Initialize(const std::string& appId) override;
  void UseGeoLocation(bool use) override;
  void SetExplicitConsent(bool given) override;
  void UseMediationAsAdServer() override;
  void AddSlotGroup(const std::string& name, const std::vector<Slot>& slots) override;
  void RequestBanner(const std::string& slotGroup, Answer answer) override;
  void RequestInterstitial(const std::string& slotId, Answer answer) override;
  void RequestVideo(const Slot& slot, Answer answer) override;
};

}  // namespace quillet
