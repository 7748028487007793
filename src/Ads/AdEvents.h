#pragma once

#include <vector>

#include "Ads/AdCheck.h"
#include "foundation/events/GEvent.h"
#include "platform/engine/DateTime.h"

namespace quillet {

// One decision of the interstitial check.
struct GEvent_Ads_AdOnIntCheck : GEvent<GEvent_Ads_AdOnIntCheck> {
  std::string Key;
  std::string VideoAlias;
  std::optional<CheckStepParameters> Checks;
  quillet::CheckPointResult CheckPointResult = quillet::CheckPointResult::nil;
  std::optional<bool> NoAdsStatus;
  std::optional<quillet::CheckTimeResult> CheckTimeResult;
  std::string Status;
  bool Check = false;
  bool Shown = false;

  std::string ToString() const;
};

struct GEvent_Ads_AdOnIntCheck_Log : GEvent<GEvent_Ads_AdOnIntCheck_Log> {
  std::string Log;
  std::string LogType;  // "Debug", "Warning" or "Error"
};

struct GEvent_Ads_AdOnIntCheck_TimeReset : GEvent<GEvent_Ads_AdOnIntCheck_TimeReset> {
  std::vector<int64_t> Times;  // the first and the later deadline, then the same for hi-tier ads
  bool FirstTime = false;
};

// A return to the app, with its ad or without.
struct GEvent_Ads_AppMaximizedAd : GEvent<GEvent_Ads_AppMaximizedAd> {
  std::string Key;
  bool Shown = false;
};

// Nothing fires these yet.
struct GEvent_Ads_AfterSplash : GEvent<GEvent_Ads_AfterSplash> {};
struct GEvent_Ads_SceneChanged : GEvent<GEvent_Ads_SceneChanged> {
  std::string sceneName;
};
struct GEvent_Ad_CoroutineLoader : GEvent<GEvent_Ad_CoroutineLoader> {};
struct GEvent_Ad_WaitFor : GEvent<GEvent_Ad_WaitFor> {
  bool nextFrame = false;
  std::function<void(DateTime)> act;
  float time = 0;
  DateTime StartedAt;
};

}  // namespace quillet
