#pragma once

#include <functional>
#include <optional>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/time/RegionData.h"
#include "foundation/time/TimeState.h"
#include "foundation/utils/Singleton.h"

namespace quillet {

struct HttpResponse;

enum class TimeSystemUpdatePeriodEnum { EveryFrame, EverySecond, EveryMinute, EveryHour };

// The game's clock: the device's, corrected by the last online check. It ticks once a second,
// checks again now and then, and knows the player's region. Offline, every answer is the device's
// time.
class TimeSystem : public SingletonNonPersistant<TimeSystem> {
 public:
  using Answer = std::function<void(const TimeState&, TimeType, const RegionData&)>;

  static constexpr auto UpdatePeriod = TimeSystemUpdatePeriodEnum::EverySecond;
  static constexpr float OnlineTime_TimeOut = 5;
  static constexpr float SecondsBetweenAutoCheck = 30;
  static constexpr float SecondsBetweenAutoCheck_inGame = 5;
  static constexpr int AutoChecksBetweenOnlineTime = 5;
  static constexpr int AutoChecksBetweenOnlineTime_inGame = 20;

  // The game's "now". It never touches the network.
  static TimeState CreateFakeGMTTime(TimeSpan otherOffset = {});
  // Asks the server when forced, or when no check has succeeded yet; otherwise answers at once.
  static void GetOnlineTime(Answer callback, bool ForceUpdate = false);
  static bool IsOnlineTime() { return firstOnlineCheckOK; }
  static TimeSpan GMTOffset() { return gmtOffset; }
  static TimeSpan LocalOffset() { return localOffset; }
  // Null until the first query has ended.
  static const RegionData* GetRegionData() { return *regionData ? &**regionData : nullptr; }
  static void SetFallbackRegionData();
  static void ForceAutoCheck();
  static DateTime ClampDateTimeTo(DateTime convert, TimeSystemUpdatePeriodEnum period);

  // With the device's time, cut to the second.
  static inline PerRun<Signal<DateTime>> OnTimerUpdate;
  static inline PerRun<Signal<const TimeState&, TimeType, bool /*forced online*/>>
      OnAutoOnlineUpdate;
  static inline PerRun<DateTime> FirstTickAt;
  static inline PerRun<DateTime> LastTickTime;
  static inline PerRun<DateTime> GameStartedAt;
  static inline PerRun<bool> LastTryWasOnline;

  void Initialize(Answer callback);
  void DoUpdateNow(bool online);
  void WaitFor(float time, Action action = nullptr) {
    StartRoutine(After(Seconds(time), std::move(action)));
  }
  void OnPause(bool paused) override;

 private:
  static void getRegionAndTimeOnline(Answer callback);
  static Routine _getNistTime(std::string url, bool geolocation, Answer callback);
  static std::string ReadAnswer(const HttpResponse& response, bool geolocation, TimeState& time);
  static void AnswerOffline(const Answer& callback);
  static Routine Tick();
  Routine AutoCheck();
  void OnChecked(const TimeState&, TimeType, bool forcedOnline);
  void CheckOnLoadingScreen();

  static inline PerRun<bool> isFirstTime{true};
  static inline PerRun<bool> firstOnlineCheckOK;
  static inline PerRun<TimeSpan> gmtOffset;
  static inline PerRun<TimeSpan> localOffset;
  static inline PerRun<float> autoCounter;
  static inline PerRun<std::optional<RegionData>> regionData;
  int onlineCheckCounter = 0;
  bool autoCheckInProgress = false;
};

struct TimeSystemInitialize : Module<TimeSystemInitialize> {
  static constexpr auto Name = "TimeSystem";
  TimeSystemInitialize()
      : Module(
            {.ScriptingSymbol = "OST_TMS", .version = "2.2.1", .Dependencies = {"Remote Config"}}) {
  }
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<TimeSystem>().Initialize(
        [ready = parameters.Callback](auto&&...) { ready(); });
  }
};

}  // namespace quillet
