#pragma once

#include <memory>
#include <vector>

#include "Ads/Core/Ad_Video.h"
#include "Ads/Core/PreloadRCSettings.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"

namespace quillet {

BOOST_DEFINE_ENUM_CLASS(PreloadLoadEvent, AdClosed, FailedToLoad, FailedToShow)

// Keeps some units loaded. It loads them once the start-up allows, and again after each close or
// failure, when a cooldown has passed. All its waits are in real time.
class AdPreloaderBase : public Object {
 public:
  using Aliases = std::vector<std::string>;

  // Two gates that open during start-up: after the start-up ad, and after the first banner.
  static inline PerRun<bool> CanPreloadsBeStarted;
  static inline PerRun<bool> BannerLoadFinished;

  // For whoever wants to watch.
  static inline PerRun<AdLoadHandler> OnLoadAdStarted;
  static inline PerRun<
      Signal<Ad_Video&, const std::string& /*message*/, const std::string& /*kind*/>>
      OnInfoAdStated;
  static inline PerRun<Signal<Ad_Video&, int64_t /*until*/>> OnWaitStarted;
  static inline PerRun<Signal<Ad_Type, const Aliases&>> OnPreloaderInitialized;

  const PreloadRCSettings& RCSettings() const { return _rcSettings; }
  void SetSettings(const PreloadRCSettings& settings) { _rcSettings = settings; }
  bool Loading() const { return loading; }

 protected:
  AdPreloaderBase(Ad_Type type, const PreloadRCSettings& settings, const Aliases& aliases);

  static void KeepForTheRun(std::unique_ptr<AdPreloaderBase> preloader);
  static void Log(Ad_Video* unit, const std::string& message, const char* kind = "Debug");

  // Listens to the unit from now on, if there is one and it has an id.
  bool Hook(Ad_Video* unit);
  void Load(Ad_Video& unit) { StartTask(*this, LoadWhenAllowed(unit)); }

  virtual bool NoAds() const;
  virtual void LogLoaded(Ad_Video& unit);
  virtual void PreloadWait(Ad_Video& unit, PreloadLoadEvent event);

 private:
  struct Gate;

  Routine LoadWhenAllowed(Ref<Ad_Video> unit);
  static Routine Pass(const Gate& gate, Ref<Ad_Video> unit, std::string& delays);
  void LoadNow(Ad_Video& unit, std::string stackTrace);

  static inline PerRun<std::vector<std::unique_ptr<AdPreloaderBase>>> all_;

  PreloadRCSettings _rcSettings;
  bool loading = false;  // a load that this preloader started is running
};

}  // namespace quillet
