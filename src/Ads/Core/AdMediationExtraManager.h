#pragma once

#include <vector>

#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"

namespace quillet {

class Ad_Video;

// Lets the mediation's partners act on a unit before it is created. The unit goes on once every
// extra of its format has called its `done`.
class AdMediationExtraManager {
 public:
  using ExtraDelegate = std::function<void(Ad_Video& unit, Action done)>;

  static void AddExtraBannerCreate(ExtraDelegate extra) { BannerCreateList->push_back(extra); }
  static void AddExtraInterstitialCreate(ExtraDelegate extra) {
    InterstitialCreateList->push_back(extra);
  }
  static void AddExtraRewardedCreate(ExtraDelegate extra) { RewardedCreateList->push_back(extra); }

  static void CallBannerCreateExtras(Ad_Video& unit, Action callback) {
    Call(BannerCreateList, unit, std::move(callback));
  }
  static void CallInterstitialCreateExtras(Ad_Video& unit, Action callback) {
    Call(InterstitialCreateList, unit, std::move(callback));
  }
  static void CallRewardedCreateExtras(Ad_Video& unit, Action callback) {
    Call(RewardedCreateList, unit, std::move(callback));
  }

 private:
  using Extras = std::vector<ExtraDelegate>;

  static void Call(Extras extras, Ad_Video& unit, Action callback);

  static inline PerRun<Extras> BannerCreateList, InterstitialCreateList, RewardedCreateList;
};

}  // namespace quillet
