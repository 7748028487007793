#pragma once

#include <optional>
#include <string>

#include "platform/services/AdMediation.h"

namespace quillet {

enum class AdMetadataAction { Unknown, Load, Show };

// The tag that a caller puts on a load or a show, so that listeners can tell why an ad ran.
struct AdMetadata {
  static constexpr char SMARTREWARDEDVIDEO_SOURCE[] = "SmartRewardedVideo";
  static constexpr char INITIALDYNAMICAD_SOURCE[] = "InitalDynamicAd";
  static constexpr char ADSCHECK_SOURCE[] = "AdsCheck";
  static constexpr char EASEIN_CONCEPT[] = "EaseIn";
  static constexpr char HITIER_CONCEPT[] = "HiTier";
  static constexpr char DEFAULTREWARDED_CONCEPT[] = "Default";
  static constexpr char INTERSTITIALCHECK_CONCEPT[] = "InterstitialChecks";
  static constexpr char INITALDYNAMICAD_CONCEPT[] = "InitialDynamicAd";

  std::string Source;
  AdMetadataAction Action = AdMetadataAction::Unknown;
  std::string Concept;
  std::string Metadata;
  std::optional<quillet::AdInfo> AdInfo;  // filled in by the unit

  static AdMetadata NewShowMetadata(std::string source, std::string idea,
                                    std::string metadata = {}) {
    return {std::move(source), AdMetadataAction::Show, std::move(idea), std::move(metadata), {}};
  }
  static AdMetadata NewLoadMetadata(std::string source, std::string idea,
                                    std::string metadata = {}) {
    return {std::move(source), AdMetadataAction::Load, std::move(idea), std::move(metadata), {}};
  }
};

}  // namespace quillet
