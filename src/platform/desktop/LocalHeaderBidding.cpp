/*
 * Journals each call and turns down the three kinds of bid request. The setup calls leave nothing
 * behind but their journal entries, so the requests do not depend on them. The requests share
 * Decline, which records first and then posts the refusal.
 */
#include "platform/desktop/LocalHeaderBidding.h"

#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

void Record(std::string_view call, Json args = Json::Object()) {
  Service<Journal>().Record("bidding", call, std::move(args));
}

void Decline(std::string_view call, Json args, HeaderBidding::Answer answer) {
  Record(call, std::move(args));
  // Posted rather than called from here, so a caller must not count on having the answer when its
  // request returns.
  PostToMainThread([answer] { answer({.made = false, .payload = "no bid"}); });
}

Json Describe(const HeaderBidding::Slot& slot) {
  return Json::Object({{"slot", slot.id}, {"width", slot.width}, {"height", slot.height}});
}

}  // namespace

void LocalHeaderBidding::Initialize(const std::string& appId) {
  Record("initialize", Json::Object({{"app", appId}}));
}

void LocalHeaderBidding::UseGeoLocation(bool use) {
  Record("geolocation", Json::Object({{"value", use}}));
}

void LocalHeaderBidding::SetExplicitConsent(bool given) {
  Record("consent", Json::Object({{"value", given}}));
}

void LocalHeaderBidding::UseMediationAsAdServer() { Record("ad_server"); }

void LocalHeaderBidding::AddSlotGroup(const std::string& name, const std::vector<Slot>& slots) {
  Json described = Json::Array();
  // A group without slots is still journaled, with an empty array.
  for (const Slot& slot : slots) described.Push(Describe(slot));
  Record("slot_group", Json::Object({{"name", name}, {"slots", described}}));
}

void LocalHeaderBidding::RequestBanner(const std::string& slotGroup, Answer answer) {
  Decline("banner", Json::Object({{"group", slotGroup}}), std::move(answer));
}

void LocalHeaderBidding::RequestInterstitial(const std::string& slotId, Answer answer) {
  Decline("interstitial", Json::Object({{"slot", slotId}}), std::move(answer));
}

void LocalHeaderBidding::RequestVideo(const Slot& slot, Answer answer) {
  // Unlike the other two requests, this one has the whole slot at hand, so its size is journaled
  // along with its id.
  Decline("video", Describe(slot), std::move(answer));
}

}  // namespace quillet
