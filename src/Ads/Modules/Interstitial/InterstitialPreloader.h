#pragma once

#include "Ads/Core/AdPreloaderBase.h"

namespace quillet {

// Keeps the static and the video interstitial loaded, at the levels where the remote table can ask
// for them. It leaves a unit alone while another loader has marked it as its own.
class InterstitialPreloader : public AdPreloaderBase {
 public:
  static constexpr char PRELOAD_ORIGIN[] = "PreloadInterstitials";

  enum class PIState { none, Off, On, Delayed, On_Infinite };

  // The lowest and the highest level at which each kind starts anywhere in the table, or -1.
  struct PIRef {
    int minStatic = -1;
    int maxStatic = -1;
    int minVideo = -1;
    int maxVideo = -1;
    bool infiniteStatic = false;  // some transition stays static for good
  };

  static void InitializePreload();
  static PIRef GetPI();
  static PIState CheckPI(const std::string& alias, int level);

  InterstitialPreloader(const PreloadRCSettings& settings, bool checkPIs, const Aliases& aliases);

 private:
  void Begin(Ad_Video& unit);
  Routine DelayedPIPreload(Ref<Ad_Video> unit);
  void ClaimAndLoad(Ad_Video& unit);
  bool IsNeeded(const Ad_Video& unit) const;
  static bool IsOurs(const Ad_Video& unit);

  void LogLoaded(Ad_Video& unit) override;
  void PreloadWait(Ad_Video& unit, PreloadLoadEvent event) override;

  bool CheckPIs;  // whether the level counts at all
};

}  // namespace quillet
