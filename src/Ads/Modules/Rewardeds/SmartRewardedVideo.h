#pragma once

#include <string>

#include "Ads/Core/AdMetadata.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Record.h"
#include "platform/engine/Routine.h"

namespace quillet {

class Ad_Video;

// What the reward buttons ask for a video. It offers one source at a time: an interstitial for a
// player's first rewards, the ordinary rewarded unit after those, and the hi-tier unit whenever it
// has an ad. It keeps them loaded. A reward, a close or a failure belongs to the source that was
// shown, whichever is on offer by then.
class SmartRewardedVideo {
 public:
  enum class RewardType { EaseIn, Normal, HiTier };
  BOOST_DESCRIBE_NESTED_ENUM(RewardType, EaseIn, Normal, HiTier)

  static constexpr char EASEIN_PRELOAD_ORIGIN[] = "SmartVideoRewarded";

  static inline PerRun<Signal<>> OnHiTierLoaded;
  static inline PerRun<Signal<RewardType>> OnStartedLoading;
  static inline PerRun<Signal<bool /*loaded*/, RewardType>> OnStoppedLoading;
  static inline PerRun<Signal<RewardType, const AdMetadata&>> OnRewarded;  // before the close
  static inline PerRun<Signal<RewardType>> OnFailedToShow;
  static inline PerRun<Signal<RewardType>> OnClosed;  // after a failed show too
  static inline PerRun<Signal<const std::string& /*aliases*/>> OnInitialized;
  static inline PerRun<Signal<const std::string&>> OnSelectedTypeChanged;
  static inline PerRun<Signal<const std::string& /*source*/, const std::string& /*message*/,
                              const std::string& /*logType*/>>
      OnLog;

  static void AttachToModule();  // a start-up hook

  static bool Initialized();
  static bool CanPreload();
  static RewardType SelectedType() { return selectedType; }
  static bool IsEaseIn();
  static void LockType() { Locked = true; }
  static void UnlockType() { Locked = false; }

  // These three are about the source on offer.
  static bool isLoaded();
  static void LoadAd();
  // When it answers true, OnClosed will follow.
  static bool Show(const std::string& metadata = "");

  static void LoadHiTierRewarded() { Load(RewardType::HiTier); }
  static void LoadNormalRewarded() { Load(RewardType::Normal); }
  static void LoadEaseInRewarded() { Load(RewardType::EaseIn); }

 private:
  struct Source;

  static Source& SourceOf(RewardType type);
  static void Initialize();
  static void RegisterListeners(Source& source);
  static void StartPreloads();
  static void EndEaseInIfOver();
  static RewardType CalculateCurrentType();
  static void ResolveSelectedType();
  static void Load(RewardType type);
  static void Reload(Source& source, int cooldown);
  static Routine WaitAndInternet(int seconds, RewardType type);

  static void OnUnitLoaded(Source& source);
  static void OnUnitFailedToLoad(Source& source);
  static void OnUnitFailedToShow(Source& source);
  static void OnUnitRewarded(Source& source);
  static void OnUnitClosed(Source& source);
  static void Log(const std::string& s, const char* logType, const Ad_Video* instance = nullptr);

  static inline PerRun<RewardType> selectedType{RewardType::Normal};
  static inline PerRun<bool> IsHiTier;  // the hi-tier unit has an unused ad
  static inline PerRun<bool> Locked;
  static inline PerRun<bool> smartRewardedInitialzed;
  static inline PerRun<bool> SubbedToEaseIn;
};

}  // namespace quillet
