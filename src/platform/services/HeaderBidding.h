#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillet {

// The SDK of a partner that bids for an ad unit before the mediation's own auction.
class HeaderBidding {
 public:
  struct Slot {
    int width = 0;
    int height = 0;
    std::string id;
  };
  struct Bid {
    bool made = false;
    std::string payload;  // for the mediation: the bid, or the reason why there is none
  };
  using Answer = std::function<void(const Bid&)>;

  virtual ~HeaderBidding() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual void UseGeoLocation(bool use) = 0;
  // The player's own yes or no, given without a consent platform that the partner knows.
  virtual void SetExplicitConsent(bool given) = 0;
  virtual void UseMediationAsAdServer() = 0;
  virtual void AddSlotGroup(const std::string& name, const std::vector<Slot>& slots) = 0;

  virtual void RequestBanner(const std::string& slotGroup, Answer answer) = 0;
  virtual void RequestInterstitial(const std::string& slotId, Answer answer) = 0;
  virtual void RequestVideo(const Slot& slot, Answer answer) = 0;
};

}  // namespace quillet
