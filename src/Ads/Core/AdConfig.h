#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace quillet {

BOOST_DEFINE_ENUM_CLASS(Ad_Type, Undefined, Banner, Interstitial, Rewarded, RewardedInterstitial,
                        AppOpenAd, MRECT)

// The settings of one ad unit.
struct AdConfig {
  std::string Alias = "New Alias";  // the key of every look-up
  std::string Placement = "PLACEMENT";
  std::string AdUnitID_Android = "Add your UnirtID here";
  std::string AdUnitID_IOS;
  Ad_Type AdType = Ad_Type::Undefined;
  bool NoAdsDependant = true;
  // The header-bidding slots; the second is for the wide banner.
  std::string amazonID;
  std::string amazonID2;
  std::string amazonID_ios;
  std::string amazonID2_ios;
  QUILLET_RECORD(AdConfig, (), Alias, Placement, AdUnitID_Android, AdUnitID_IOS, AdType,
                 NoAdsDependant, amazonID, amazonID2, amazonID_ios, amazonID2_ios);

  const std::string& Real_AdUnitID() const { return AdUnitID_Android; }

  // Takes the ids and the placement that a remote entry of the same alias and type gives.
  void Merge(const AdConfig* remote);
};

}  // namespace quillet
