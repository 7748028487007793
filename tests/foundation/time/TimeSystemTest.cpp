/*
 * Runs the time module against a loopback HTTP server whose good, garbled, refused or missing
 * answers decide whether it settles on server time or on the device's clock. The fixture points
 * the time URL at its own server, and Start adds the module and waits for its callback. A test
 * therefore sets the server's answer and any settings before it calls Start.
 */
#include "foundation/time/TimeSystem.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/time/TimeSystemRCData.h"
#include "platform/engine/Service.h"
#include "support/FoundationTest.h"
#include "support/LoopbackServer.h"
#include "support/SilentHttp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::map<std::string, std::string> kTenMinutesAhead{
    {"Date", "Tue, 15 Jan 2030 12:10:00 GMT"}};

class TimeSystemTest : public FoundationTest {
 protected:
  // The body runs once all members are built, so the server declared further down already exists
  // here.
  TimeSystemTest() { Settings().timeUrl = server.Url("/time"); }

  TimeType Start() {
    std::optional<TimeType> answer;
    Scenes::Active().Add<TimeSystem>().Initialize(
        [&](auto&, TimeType type, auto&) { answer = type; });
    EXPECT_TRUE(
        WaitUntil([&] { return answer.has_value(); }, TimeSystem::OnlineTime_TimeOut + 0.1));
    // Local stands for no answer at all. The tests expect GMT or Offline, so silence cannot pass
    // for success.
    return answer.value_or(TimeType::Local);
  }

  LoopbackServer server;
};

TEST_F(TimeSystemTest, ADateHeaderCorrectsTheClockAndOnlyEveryFifthCheckAsksAgain) {
  server.Answer(200, "", kTenMinutesAhead);
  EXPECT_EQ(Start(), TimeType::GMT);
  const TimeState now = TimeSystem::CreateFakeGMTTime();
  EXPECT_NEAR((now.GMTTime - now.OfflineTime).TotalSeconds(), 600, 1);

  // The failing answer shows that a later request keeps the offset of 600 seconds already learnt.
  // One request after 149 seconds and two after 152 put the repeat at about 150, five checks of 30
  // seconds.
  server.Answer(500, "");
  Wait(149);
  EXPECT_EQ(server.Requests().size(), 1);
  Wait(3);
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_NEAR(TimeSystem::GMTOffset().TotalSeconds(), 600, 1);
}

TEST_F(TimeSystemTest, AGarbledServerLeavesTheDevicesClockAndCountry) {
  Settings().country = "FR";
  server.Answer(200, "", {{"Date", "soon"}});
  EXPECT_EQ(Start(), TimeType::Offline);
  EXPECT_THAT(Breadcrumbs(), Contains(HasSubstr("ERROR => date_extraction")));
  EXPECT_FALSE(TimeSystem::IsOnlineTime());
  EXPECT_EQ(TimeSystem::GetRegionData()->ToString(), "[Telephony|network] Region: FR");
}

TEST_F(TimeSystemTest, AGoodRegionDoesNotMakeUpForABadDate) {
  RemoteConfigManager::TimeSystem_RCSettings().endpointURL = server.Url("/json");
  // One answer serves both URLs: the region is read from the body, the date from the header.
  server.Answer(200, R"({"countryCode": "US", "region": "CA"})", {{"Date", "soon"}});
  EXPECT_EQ(Start(), TimeType::Offline);
  EXPECT_FALSE(TimeSystem::IsOnlineTime());
  EXPECT_EQ(TimeSystem::GetRegionData()->ISOCode(), "US-CA");

  server.Answer(200, "", kTenMinutesAhead);
  TimeSystem::i()->OnPause(false);
  EXPECT_TRUE(WaitUntil(TimeSystem::IsOnlineTime, 1));
  EXPECT_EQ(server.Requests().back().url, "/time");
}

TEST_F(TimeSystemTest, ARefusalIsAnsweredAtOnceAndSilenceAfterTheTimeOut) {
  // The temporary server is destroyed at the end of this statement, so its address refuses the
  // request.
  Settings().timeUrl = LoopbackServer().Url();
  EXPECT_EQ(Start(), TimeType::Offline);
  EXPECT_THAT(Breadcrumbs(), Contains(HasSubstr("ERROR => network")));

  ProvideService<Http>(std::make_shared<SilentHttp>());
  bool answered = false;
  TimeSystem::GetOnlineTime([&](auto&&...) { answered = true; });
  // The two waits bracket the time-out to within 0.1 seconds on either side.
  EXPECT_FALSE(WaitUntil([&] { return answered; }, TimeSystem::OnlineTime_TimeOut - 0.1));
  EXPECT_TRUE(WaitUntil([&] { return answered; }, 0.2));
  EXPECT_THAT(Breadcrumbs(), Contains(HasSubstr("ERROR => timeout")));
}

TEST_F(TimeSystemTest, TheTickGoesOnWhenTheClockIsSetBack) {
  Settings().timeUrl.clear();
  EXPECT_EQ(Start(), TimeType::Offline);
  EXPECT_THAT(Breadcrumbs(), testing::Not(Contains(HasSubstr("Warning"))));
  int ticks = 0;
  TimeSystem::OnTimerUpdate->Add([&] { ++ticks; });
  Wait(3.5);
  EXPECT_EQ(std::exchange(ticks, 0), 3);
  clock->Advance(-3600);
  Wait(3);
  // At an even pace three seconds hold three ticks. The fourth shows that the step back brings an
  // extra tick, not an hour of silence.
  EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace quillet
