/*
 * Holds the slot ids of each alias by ad format, plus the one shared record they are read from.
 * The banner, rewarded and interstitial slots extend the same base slot, and the RealUUID methods
 * resolve an id at the moment of the call. Initialize stores a record that was loaded elsewhere;
 * without it SettingsInstance loads one itself, and Required turns a missing record into an
 * exception.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/utils/IntVector.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// The header-bidding slot of one alias.
struct SlotIDWrapper {
  std::string Alias;
  std::string UUID_Android;
  std::string UUID_IOS;

  std::string RealUUID() const;  // the remote "ADKEYS" may replace the id

  QUILLET_RECORD(SlotIDWrapper, (), Alias, UUID_Android, UUID_IOS);
};

// A banner has a second, wide slot.
struct BannerIDWrapper : SlotIDWrapper {
  std::string UUID_728_Android;
  std::string UUID_728_IOS;

  std::string RealUUID728() const;

  QUILLET_RECORD(BannerIDWrapper, (SlotIDWrapper), UUID_728_Android, UUID_728_IOS);
};

struct RewardedIDWrapper : SlotIDWrapper {
  IntVector VideoSize{320, 480};
  QUILLET_RECORD(RewardedIDWrapper, (SlotIDWrapper), VideoSize);
};

struct InterstitialIDWrapper : SlotIDWrapper {
  // Chooses between the video and the plain bid request; VideoSize counts only when this is true.
  bool IsVideo = false;
  IntVector VideoSize{320, 480};
  QUILLET_RECORD(InterstitialIDWrapper, (SlotIDWrapper), IsVideo, VideoSize);
};

struct AdSettings_AmazonExtras {
  static constexpr char pathFromResources[] = "AmazonConfig";

  std::string AmazonAppID_Android;
  std::string AmazonAppID_IOS;
  std::vector<BannerIDWrapper> AmazonBannersUUIDs;
  std::vector<InterstitialIDWrapper> AmazonInterstitialUUIDs;
  std::vector<RewardedIDWrapper> AmazonRewardedlUUIDs;

  // Replaces the record held so far. After a null the next SettingsInstance call loads again.
  static void Initialize(std::shared_ptr<AdSettings_AmazonExtras> record) {
    instance_ = std::move(record);
  }
  static const AdSettings_AmazonExtras* SettingsInstance();  // loads it if need be; may be null
  static const AdSettings_AmazonExtras& Required();          // throws instead

  QUILLET_RECORD(AdSettings_AmazonExtras, (), AmazonAppID_Android, AmazonAppID_IOS,
                 AmazonBannersUUIDs, AmazonInterstitialUUIDs, AmazonRewardedlUUIDs);

 private:
  static inline PerRun<std::shared_ptr<AdSettings_AmazonExtras>> instance_;
};

}  // namespace quillet
