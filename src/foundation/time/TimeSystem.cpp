/*
 * Corrects the device's clock by two offsets learned from the date header of an HTTP answer, and
 * finds the player's region along the way. A query goes from GetOnlineTime through
 * getRegionAndTimeOnline to the routine _getNistTime, which has ReadAnswer store what was learned
 * and then calls back with the corrected time, or with the device's time on failure. Beside this,
 * Tick fires the timer signal and AutoCheck repeats the query; OnChecked, which listens to the
 * update signal, lets AutoCheck go on. The offsets, the region and the check timer are static and
 * shared by these paths.
 */
#include "foundation/time/TimeSystem.h"

#include <array>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/time/TimeSystemRCData.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"

namespace quillet {
namespace {

// Exceeds both check intervals, 30 and 5 seconds, so a counter set to it makes the next automatic
// check due wherever the player is.
constexpr float kLongOverdue = 9999;
// The request itself may outlast the wait, which counts scaled time.
constexpr double kRequestSeconds = 2 * TimeSystem::OnlineTime_TimeOut;

bool InLevel() { return GameFlow::i() && GameFlow::i()->isGameScene(); }

std::optional<DateTime> ExtractDate(const HttpResponse& response) {
  const auto header = response.headers.find("date");
  // A date that does not end in GMT leaves its zone in doubt, so it counts as no date at all.
  if (header == response.headers.end() || !header->second.ends_with(" GMT")) return std::nullopt;
  return DateTime::Parse(header->second);
}

// Answers the error, or nothing.
std::string ExtractRegion(const std::string& body, IpApiResponse& region) {
  if (body.empty()) return "ipApi empty body";
  try {
    ParseRecord(body, region);
    return {};
  } catch (const JsonError& failure) {
    return std::string("deserialize error: ") + failure.what();
  }
}

}  // namespace

TimeState TimeSystem::CreateFakeGMTTime(TimeSpan otherOffset) {
  const DateTime now = DateTime::Now() + otherOffset;
  return {now + GMTOffset(), now + LocalOffset(), now};
}

void TimeSystem::GetOnlineTime(Answer callback, bool ForceUpdate) {
  // Calling an empty std::function throws, so a callback that does nothing takes its place and the
  // later steps can call without a test.
  if (!callback) callback = [](auto&&...) {};
  if (ForceUpdate || !IsOnlineTime()) return getRegionAndTimeOnline(std::move(callback));
  callback(CreateFakeGMTTime(), TimeType::GMT, regionData->value_or(RegionData()));
}

void TimeSystem::SetFallbackRegionData() {
  try {
    regionData = RegionData(OstrelAndroidUtils::CountryCode());
  } catch (const std::exception& failure) {
    Trace::LogErrorFormat(
        "TimeSystem Failed when retrieving Data from AndroidUtils.aar: {}. RegionData is unknown",
        failure.what());
    // An Unknown region still fills the optional, which _getNistTime dereferences, and it makes
    // the next query without a connection try the device again.
    regionData = RegionData();
  }
}

void TimeSystem::ForceAutoCheck() { autoCounter = kLongOverdue; }

DateTime TimeSystem::ClampDateTimeTo(DateTime convert, TimeSystemUpdatePeriodEnum period) {
  constexpr int64_t kMillisecond = TimeSpan::kTicksPerSecond / 1000;
  constexpr std::array<int64_t, 4> kMilliseconds{1, 1000, 60'000, 3'600'000};
  // The array follows the order of the enum. For EverySecond, 12:00:05.250 has 250 ms left after
  // the modulo, and taking them off gives 12:00:05; EveryFrame divides by 1, leaves nothing over
  // and changes nothing.
  const int64_t whole =
      convert.Ticks() / kMillisecond % kMilliseconds.at(static_cast<size_t>(period));
  return convert - TimeSpan{whole * kMillisecond};
}

void TimeSystem::Initialize(Answer callback) {
  firstOnlineCheckOK = false;
  GameStartedAt = DateTime::Now();
  // Set before Tick starts, because its first due test already compares the clock with this value.
  LastTickTime = ClampDateTimeTo(DateTime::Now(), UpdatePeriod);
  FirstTickAt = *LastTickTime;
  StartRoutine(Tick());
  StartRoutine(AutoCheck());
  LoadingScreenManager::WaitForOthers_AddStarter(
      [self = Ref(this)] { self->CheckOnLoadingScreen(); });
  GetOnlineTime(std::move(callback));
}

void TimeSystem::DoUpdateNow(bool online) {
  const auto announce = [online](const TimeState& time, TimeType type, const RegionData&) {
    autoCounter = 0;
    OnAutoOnlineUpdate->Fire(time, type, online);
  };
  GetOnlineTime(announce, online);
}

void TimeSystem::OnPause(bool paused) {
  if (!paused) DoUpdateNow(/*online=*/true);
}

void TimeSystem::getRegionAndTimeOnline(Answer callback) {
  const TimeSystemRCData& remote = RemoteConfigManager::TimeSystem_RCSettings();
  // The geolocation endpoint is used until one request has ended. Queries answered offline send no
  // request and do not clear isFirstTime, so the region can still be asked for once there is a
  // connection.
  const bool geolocation = isFirstTime && remote.isURLIpApi && !remote.endpointURL.empty();
  const std::string url = geolocation ? remote.endpointURL : Service<Device>().TimePageUrl();
  if (DeviceContext::HasInternet() && !url.empty() && i()) {
    i()->StartRoutine(_getNistTime(url, geolocation, std::move(callback)));
    return;
  }
  if (!*regionData || (*regionData)->DataType() == RegionData::RegionDataType::Unknown) {
    SetFallbackRegionData();
  }
  AnswerOffline(callback);
}

Routine TimeSystem::_getNistTime(std::string url, bool geolocation, Answer callback) {
  // The wait ends after about 5 seconds but the request may run for 10, so the slot is shared with
  // the handler: a late answer then writes to memory that still exists.
  const auto response = std::make_shared<std::optional<HttpResponse>>();
  Service<Http>().Send({.url = url, .timeoutSeconds = kRequestSeconds},
                       [response](const HttpResponse& answer) { *response = answer; });
  for (float waited = 0; !*response && waited <= OnlineTime_TimeOut; waited += Time::Delta()) {
    co_await NextFrame();
  }

  LastTryWasOnline = *response && (*response)->Succeeded();
  TimeState time;
  std::string error = *response ? "network" : "timeout";
  if (LastTryWasOnline) error = ReadAnswer(**response, geolocation, time);
  const bool located = *regionData && (*regionData)->GetIpApiResponse();
  // The exchange stands first so that the flag is cleared even when a region was found. After this
  // line regionData holds a value, which the success branch below relies on.
  if (std::exchange(*isFirstTime, false) && !located) SetFallbackRegionData();

  if (error.empty()) {
    firstOnlineCheckOK = true;
    callback(time, TimeType::GMT, **regionData);
  } else {
    Trace::LogWarning(
        "TimeSystem: Warning when reaching Online Time, device might be offline, using local time. "
        "ERROR => " +
        error);
    AnswerOffline(callback);
  }
}

// Learns the offsets and the region. Answers the error, or nothing.
std::string TimeSystem::ReadAnswer(const HttpResponse& response, bool geolocation,
                                   TimeState& time) {
  const std::optional<DateTime> date = ExtractDate(response);
  if (date) {
    // The offsets are stored before the body is parsed, so they are kept even if the region then
    // fails. That failure is still returned as an error, and firstOnlineCheckOK stays as it was.
    time = {date->WithKind(DateTime::Kind::kUnspecified), date->ToLocal()};
    // Say the server reports 10:00:00 GMT while a device two hours ahead shows 12:00:05: gmtOffset
    // becomes -2:00:05 and localOffset -5 seconds.
    gmtOffset = time.GMTTime - time.OfflineTime;
    localOffset = time.LocalTime - time.OfflineTime;
  }
  if (geolocation) {
    IpApiResponse region;
    if (std::string error = ExtractRegion(response.body, region); !error.empty()) return error;
    regionData = RegionData(std::move(region));
  }
  return date ? "" : "date_extraction";
}

void TimeSystem::AnswerOffline(const Answer& callback) {
  callback({DateTime::Now(), DateTime::Now()}, TimeType::Offline,
           regionData->value_or(RegionData()));
}

Routine TimeSystem::Tick() {
  // A clock that was set back ticks at once, instead of falling silent until it has caught up.
  const auto due = [] {
    const DateTime now = DateTime::Now();
    return now < *LastTickTime || now >= LastTickTime->AddSeconds(1);
  };
  const auto quiet = [] {
    const DateTime now = DateTime::Now();
    return now < *LastTickTime ? 0 : (LastTickTime->AddSeconds(1) - now).TotalSeconds();
  };
  while (true) {
    co_await UntilDue(due, quiet);
    // Cutting to the second keeps ticks from drifting: one that runs at 10:00:05.250 is stored as
    // 10:00:05, so the next is due at 10:00:06. After a long stall there is one tick, not one for
    // each second missed.
    LastTickTime = ClampDateTimeTo(DateTime::Now(), UpdatePeriod);
    Guarded([] { OnTimerUpdate->Fire(*LastTickTime); });
  }
}

Routine TimeSystem::AutoCheck() {
  autoCounter = 0;
  // Without this listener autoCheckInProgress would stay true after the first check, and no other
  // would follow.
  OnAutoOnlineUpdate->Add(this, &TimeSystem::OnChecked);
  const auto interval = [] {
    return InLevel() ? SecondsBetweenAutoCheck_inGame : SecondsBetweenAutoCheck;
  };
  // Tested once a frame, so it also counts each frame's time, as the check is made next frame.
  const auto due = [this, interval] {
    if (!autoCheckInProgress && autoCounter >= interval()) return true;
    *autoCounter += Time::Delta();
    return false;
  };
  const auto quiet = [this, interval] {
    return autoCheckInProgress ? 0 : Time::RealSecondsFor(interval() - *autoCounter);
  };
  while (true) {
    if (due()) {
      const int limit =
          InLevel() ? AutoChecksBetweenOnlineTime_inGame : AutoChecksBetweenOnlineTime;
      // Must be set before DoUpdateNow, which may answer before it returns; OnChecked has then
      // already cleared the flag, and setting it afterwards would block the loop.
      autoCheckInProgress = true;
      autoCounter = 0;
      // Outside a level the fifth check is forced online, after about 5 x 30 = 150 seconds; in a
      // level it is the twentieth, after about 100. The others use the known offsets once a check
      // has succeeded.
      Guarded([&] { DoUpdateNow(++onlineCheckCounter >= limit); });
      *autoCounter += Time::Delta();
    }
    co_await UntilDue(due, quiet);
  }
}

// Checks made on resume or on the loading screen arrive here too, and so put off the next
// automatic one.
void TimeSystem::OnChecked(const TimeState&, TimeType, bool forcedOnline) {
  if (forcedOnline) onlineCheckCounter = 0;
  autoCounter = 0;
  autoCheckInProgress = false;
}

void TimeSystem::CheckOnLoadingScreen() {
  // If the next automatic check outside a level would be the forced one, with four of five already
  // counted, the loading screen makes it now.
  const bool online = onlineCheckCounter >= AutoChecksBetweenOnlineTime - 1;
  const auto announce = [online](const TimeState& time, TimeType type, const RegionData&) {
    Trace::LogFormat("(LoadingScreen) Online Time Updated! {} was {}online try",
                     type == TimeType::Offline ? "Offline" : "GMT", online ? "" : "not ");
    LoadingScreenManager::WaitForOthers_Finisher();
    OnAutoOnlineUpdate->Fire(time, type, online);
  };
  GetOnlineTime(announce, online);
}

}  // namespace quillet
