#pragma once

#include <optional>
#include <string>

#include "platform/engine/Record.h"
#include "platform/engine/Ref.h"

namespace quillet {

// The terms of the check that decides whether a change of scene shows an interstitial.

class Ad_Video_Interstitial;

// Flags: the steps that a check takes.
enum class CheckStepParameters {
  none = 0,
  Point = 1,  // the remote table decides whether there is an ad, and of which kind
  NoAds = 2,
  Load = 4,
  Time = 8,
  LoadAfterNoTime = 16,
  Show = 32,
  HiTier = 64,               // a loaded hi-tier ad goes first
  HiTierRespectPoint = 128,  // but only where the table allows an ad
};
BOOST_DESCRIBE_ENUM(CheckStepParameters, none, Point, NoAds, Load, Time, LoadAfterNoTime, Show,
                    HiTier, HiTierRespectPoint)

constexpr CheckStepParameters operator|(CheckStepParameters a, CheckStepParameters b) {
  return static_cast<CheckStepParameters>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CheckStepParameters flags, CheckStepParameters flag) {
  return (flags | flag) == flags;
}

BOOST_DEFINE_ENUM_CLASS(CheckPointResult, nil, none, Static, Video, HiTier)
BOOST_DEFINE_ENUM_CLASS(CheckFailedEnum, none, PointFailed, NoAdsIsActive, LoadStepMissing,
                        AdWasNotLoaded, TimeHasNotYetPass, ShowStepMissing, ErrorInstanceNull,
                        AdManagerNotInitialized, InternalError)

enum class CheckTimeResult { Shown = 0, NotLoaded = 1, InstanceNull = 4, NotShownAfterLoad = 5 };

struct CheckResults {
  bool Check = false;  // the gates were passed, whether or not an ad was shown
  bool Shown = false;
  Ref<Ad_Video_Interstitial> VideoInstance;
  CheckStepParameters Checks = CheckStepParameters::none;
  CheckFailedEnum StepFailed = CheckFailedEnum::none;
  CheckPointResult PointResult = CheckPointResult::nil;

  bool IsVideo() const { return PointResult == CheckPointResult::Video; }
  bool IsStatic() const { return PointResult == CheckPointResult::Static; }
  bool IsHiTier() const { return PointResult == CheckPointResult::HiTier; }
};

// A check on its way through the steps.
struct CheckResultsInternal {
  std::string key;
  std::string lastScene;
  std::string newScene;
  CheckResults results;
  bool Failed = false;
  std::optional<bool> NoAdsStatus;
  std::optional<quillet::CheckTimeResult> CheckTimeResult;

  bool Has(CheckStepParameters flag) const { return HasFlag(results.Checks, flag); }
};

}  // namespace quillet
