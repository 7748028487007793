#include "foundation/RemoteConfig/RemoteConfig_Profile.h"
#include "foundation/RemoteConfig/RemoteRecords.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Firebase_Template.h"
#include "support/FoundationTest.h"
#include "support/LoopbackServer.h"

namespace quillet {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using RC = RemoteConfigManager;

constexpr int kAppVersion = 13;
constexpr char kCheapHints[] = R"({"GAME_PLAY_23": {"HINT_COST": 7}, "LEVEL_ORDER_EN_1": "3,2,1"})";

class RemoteConfigTest : public FoundationTest {
 protected:
  RemoteConfigTest() { Settings().remoteConfigUrl = server.Url("/values.json"); }

  // A new run, up to the module's ready report.
  void Launch(bool cloudUsable = true) {
    Restart();
    journal.clear();
    updates.clear();
    Firebase_Template::DependenciesValid = cloudUsable;
    Firebase_Template::DependenciesFailed = !cloudUsable;
    RC::OnUpdated->Add([this](bool first) { updates.push_back(first); });
    bool ready = false;
    Scenes::Active().Add<RC>().Initialize(kAppVersion, false, [&] { ready = true; });
    ASSERT_TRUE(WaitUntil([&] { return ready; }));
  }
  bool Refresh() {
    std::optional<bool> fetched;
    RC::UpdateRemoteConfig([&](bool success) { fetched = success; });
    return WaitUntil([&] { return fetched.has_value(); }) && *fetched;
  }
  static int HintCost() { return RC::GamePlaySettings().HINT_COST; }

  LoopbackServer server;
  std::vector<bool> updates;
};

TEST_F(RemoteConfigTest, TheShippedTableFillsEveryRecordWithoutAServer) {
  EXPECT_EQ(RC::Ads().TIME_WITHOUT_AD, 90);
  EXPECT_EQ(RC::LEVEL_ORDER_EN_1(), "");
  Settings().remoteConfigUrl = "";
  Launch();
  EXPECT_THAT(ReportedErrors(), IsEmpty());
  EXPECT_THAT(updates, IsEmpty());
  EXPECT_TRUE(*RC::UpToDate);
  EXPECT_EQ(RC::Ads().intCheckDic->At("GAMEPLAY_GAMEPLAY"), Json("12,20"));
  EXPECT_THAT(RC::LEVEL_ORDER_DE_2(), testing::EndsWith(",1000"));

  const Json cached = std::make_shared<RemoteConfig_Profile>()->Load()->AsJson();
  EXPECT_EQ(cached, RC::Profile_RCSettings().AsJson());
  EXPECT_THAT(cached.Items(), Not(Contains(Json())));
}

TEST_F(RemoteConfigTest, RemoteValuesArriveOverTheDefaultsAndOutlastABadServer) {
  server.Answer(200, kCheapHints);
  Launch();
  EXPECT_THAT(updates, ElementsAre(true));
  EXPECT_EQ(HintCost(), 7);
  EXPECT_GT(RC::ProgressionSettings().EXP_PER_LEVEL, 0);

  const std::function<void()> mishaps[] = {
      [&] { server.Answer(503, "{}"); },
      [&] { server.Answer(200, R"({"GAME_PLAY_23": {"HINT)"); },
      [&] { server.StaySilent(); },
      [&] { Settings().remoteConfigUrl = LoopbackServer().Url(); },
  };
  for (const auto& mishap : mishaps) {
    mishap();
    Launch();
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_EQ(HintCost(), 7);
    EXPECT_EQ(RC::LEVEL_ORDER_EN_1(), "3,2,1");
  }
}

TEST_F(RemoteConfigTest, AMalformedValueYieldsToTheCacheAndThenToTheTable) {
  constexpr char kMalformed[] =
      R"({"GAME_PLAY_23": "[", "ADS": {}, "LOCALIZATION": {"localizationData": 4}, "NEW_VERSION": "abc"})";
  server.Answer(200, kMalformed);
  Launch();
  const int shipped = HintCost();
  EXPECT_GT(shipped, 0);
  EXPECT_EQ(RC::NEW_VERSION(), 0);
  EXPECT_THAT(
      ReportedErrors(),
      ElementsAre(
          StartsWith("RC: Serialización: la key GAME_PLAY_23 está mal! valor: [ full error: "),
          HasSubstr("LOCALIZATION"), HasSubstr("ADS")));

  server.Answer(200, kCheapHints);
  Launch();
  server.Answer(200, kMalformed);
  Launch();
  EXPECT_EQ(HintCost(), 7);
  for (const char* negative : {R"({"GAME_PLAY_23": {"HINT_COST": -1000}})",
                               R"({"GAME_PLAY_23": {"ROCKET_COST": -2147483648}})"}) {
    server.Answer(200, negative);
    Launch();
    EXPECT_EQ(HintCost(), 7);
    EXPECT_GE(RC::GamePlaySettings().ROCKET_COST, 0);
  }

  server.Answer(500, "");
  Launch();
  EXPECT_EQ(HintCost(), shipped);
}

TEST_F(RemoteConfigTest, AnOutdatedAppKeepsToItsOwnTable) {
  server.Answer(200,
                R"({"LAST_APP_VERSION": 14, "GAME_PLAY_23": {"HINT_COST": 7}, "NEW_VERSION": 14})");
  Launch();
  EXPECT_GT(HintCost(), 7);
  EXPECT_EQ(RC::NEW_VERSION(), 0);
  EXPECT_FALSE(*RC::UpToDate);

  EXPECT_TRUE(Refresh());
  EXPECT_THAT(updates, ElementsAre(true, false));
  EXPECT_THAT(Breadcrumbs(),
              Contains(HasSubstr("RC: App Version is 13, but RC Version is 14, NOT UPDATING!")));
  RC::ForceUpdateKey("GAME_PLAY_23");
  EXPECT_EQ(HintCost(), 7);
}

TEST_F(RemoteConfigTest, WithoutTheCloudOrAUsableTableStartUpStillEnds) {
  server.Answer(200, kCheapHints);
  Launch();
  Launch(/*cloudUsable=*/false);
  EXPECT_THAT(Logged(Log::Level::kError), Contains(HasSubstr("cloud SDK is not usable")));
  EXPECT_EQ(HintCost(), 7);

  resourceFolder.Write("tables/Default_RC.csv", "Key,Value\nMUSIC,{}\nMUSIC,{}\n");
  Launch();
  EXPECT_EQ(HintCost(), 7);
  EXPECT_THAT(ReportedErrors(), Contains(HasSubstr("\"MUSIC\" twice")));
  EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(RemoteConfigTest, TablesInsideRecordsAreReadFromPlainObjects) {
  server.Answer(200,
                R"({"ADS": {"intCheckDic": 3, "defaultPreloads": {"cooldown": 9}}, "NEW_VERSION": 7,
      "LOCALIZATION": {"localizationData": {"Key": "EN", "<A>": "a", "<B>": 1}}})");
  Launch();
  EXPECT_EQ(RC::Ads().intCheckDic->Count(), 0);
  EXPECT_EQ(RC::Ads().HiTierInterstitialsPreloads().cooldown, 9);
  EXPECT_THAT(RC::LocalizationRCSettings().extraKeysDic.Keys(), ElementsAre("Key", "<A>"));
  EXPECT_EQ(RC::NEW_VERSION(), 7);

  RC::SetSetting(RC::i()->Deserialize_RCModel("NEW_VERSION", "8", "sideLoad"));
  EXPECT_EQ(RC::NEW_VERSION(), 8);

  RC::SetSetting(RC::i()->Deserialize_RCModel("ADS", R"({"intCheckDic": null})", "sideLoad"));
  EXPECT_FALSE(RC::Ads().IsInterstitialCheckKey("GAMEPLAY_GAMEPLAY"));
  EXPECT_THAT(ReportedErrors(), Not(Contains(HasSubstr("not Deserializable"))));
}

TEST_F(RemoteConfigTest, OnceTheClockIsOnlineKeysThatTheServerLacksAreReported) {
  LoopbackServer geolocation;
  geolocation.Answer(200, R"({"countryCode": "US", "region": "CA"})",
                     {{"Date", "Tue, 15 Jan 2030 12:10:00 GMT"}});
  const Json timeConfig = Json::Object({{"endpointURL", geolocation.Url()}});
  server.Answer(200, Json::Object({{"TIME_REGION_CONFIG", timeConfig}}).Dump());
  Launch();
  Wait(3);
  EXPECT_THAT(ReportedErrors(), IsEmpty());

  Scenes::Active().Add<TimeSystem>().Initialize(nullptr);
  Wait(3);
  EXPECT_EQ(TimeSystem::GetRegionData()->ISOCode(), "US-CA");
  EXPECT_THAT(ReportedErrors(),
              Contains("RemoteConfig: La clave \"MUSIC\" no se encuentra en producción"));
  EXPECT_THAT(ReportedErrors(), Not(Contains(HasSubstr("TIME_REGION_CONFIG"))));
}

}  // namespace

}  // namespace quillet
