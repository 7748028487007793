/*
 * Drives the remote configuration through whole start-ups against a loopback HTTP server and
 * checks which values end up in force. A test sets the server's answer first, then calls Launch,
 * which restarts the run, hooks the update event and waits for the ready callback; values are then
 * read through the static accessors of RC. What one launch stores is there for the next, so the
 * order of launches within a test matters: a good answer fills the cache that later bad answers
 * fall back on.
 */
#include <filesystem>

#include "foundation/RemoteConfig/RemoteConfig_Profile.h"
#include "foundation/RemoteConfig/RemoteRecords.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Firebase_Template.h"
#include "platform/desktop/WebRemoteConfig.h"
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
// HINT_COST has to stay below the shipped value, which the outdated app test expects to be above
// 7. Otherwise a reading of 7 could not tell a remote or cached record from the table's own.
constexpr char kCheapHints[] =
    R"({"GAME_PLAY_23": {"HINT_COST": 7, "BULLSEYE_COST": 8, "WAND_COST": 9, "ROCKET_COST": 10},
        "LEVEL_ORDER_EN_1": "3,2,1"})";

class RemoteConfigTest : public FoundationTest {
 protected:
  RemoteConfigTest() { Settings().remoteConfigUrl = server.Url("/values.json"); }

  // A new run, up to the module's ready report.
  void Launch(bool cloudUsable = true) {
    Restart();
    // Emptied after the restart and before Initialize, so exact lists of errors and updates in a
    // test speak of the latest launch.
    journal.clear();
    updates.clear();
    Firebase_Template::DependenciesValid = cloudUsable;
    Firebase_Template::DependenciesFailed = !cloudUsable;
    RC::OnUpdated->Add([this](bool first) { updates.push_back(first); });
    bool ready = false;
    Scenes::Active().Add<RC>().Initialize(kAppVersion, false, [&] { ready = true; });
    ASSERT_TRUE(WaitUntil([&] { return ready; }));
  }
  // The optional tells a callback that has not come yet from one that reported failure. If the
  // wait runs out, && stops before the dereference and the result is false.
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

  // Loaded into a new object, so this compares what the launch stored with what is in force. A
  // null item would be a record that the table left unfilled.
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

  // In turn: an error status with a well-formed body, a success status with JSON cut short, no
  // answer at all, and the address of a server destroyed at the end of its statement. That one has
  // to stay last, since it points the URL away from `server`.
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
  // Text that is no JSON, an object without members, a number in place of a table, and a word in
  // place of a number. The fallback works key by key. NEW_VERSION drops to 0 without an error, so
  // the list below has three entries, in the order of reporting.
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
  // -2147483648 is the lowest 32-bit int, so negating it overflows. The record cached from
  // kCheapHints stays in force both times.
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

// The first item is laid down before the loop, which starts at 1, so commas stand between items
// alone: ListOf(3, "1b") gives 1b,1b,1b. A count of 0 would still give one item.
std::string ListOf(int items, std::string_view item) {
  std::string list(item);
  for (int i = 1; i < items; ++i) fmt::format_to(std::back_inserter(list), ",{}", item);
  return list;
}

// Each kind of amount that pays or costs, as a member of its key. A refused record leaves the one
// before it in force, as the cache holds it.
TEST_F(RemoteConfigTest, AnAmountOfAnotherKindOrOutOfItsRangeRefusesItsRecordWhole) {
  // One row: `value` replaces `member` in the shipped record of `key`, and `taken` says whether
  // the record comes into force. A taken row has to differ from what is in force before it, or the
  // loop sees no change and fails.
  struct Served {
    const char* key;
    const char* member;
    Json value;
    bool taken;
  };
  constexpr auto kMostSteps = Progression_RCSettings::kMostStreakSteps;
  constexpr auto kMostGifts = DailyGiftData::kMostGifts;
  const auto wheelSlice = [](const char* reward) {
    return Json::Array({Json::Object(
        {{"id", 1}, {"loots", Json::Array({Json::Object({{"reward_string", reward}})})}})});
  };
  // Accepted edges have refused neighbours: a cost of 10'000 passes, 10'001 does not, and a list
  // may have kMostSteps items but not one more. Other rows serve wrong kinds, such as "50", null
  // or 75.5 for a whole number.
  const Served cases[] = {
      {"GAME_PLAY_23", "HINT_COST", 60, true},
      {"GAME_PLAY_23", "HINT_COST", 10'000, true},
      {"GAME_PLAY_23", "HINT_COST", "50", false},
      {"GAME_PLAY_23", "HINT_COST", Json(), false},
      {"GAME_PLAY_23", "HINT_COST", true, false},
      {"GAME_PLAY_23", "WAND_COST", Json::Array({75}), false},
      {"GAME_PLAY_23", "WAND_COST", Json::Object(), false},
      {"GAME_PLAY_23", "WAND_COST", 75.5, false},
      {"GAME_PLAY_23", "BULLSEYE_COST", 0, false},
      {"GAME_PLAY_23", "BULLSEYE_COST", Json(), false},
      {"GAME_PLAY_23", "ROCKET_COST", 10'001, false},
      {"GAME_PLAY_23", "HIDDEN_REWARD_COINS_PER_WORD", -1000, false},
      {"GAME_PLAY_23", "HIDDEN_REWARD_COINS_PER_WORD", INT32_MIN, false},
      {"GAME_PLAY_23", "HIDDEN_REWARD_COINS_PER_WORD", INT32_MAX, false},
      {"GAME_PLAY_23", "COINS_REWARDED_STORE", INT64_MAX, false},
      {"PROGRESION_23", "NEW_LEVEL_REWARD", -25, false},
      {"PROGRESION_23", "PROGLVL_HINT_ROCKET_AMOUNT", 101, false},
      {"PROGRESION_23", "PROGLVL_STARTER_KIT_REWARD", "300;5", true},
      {"PROGRESION_23", "PROGLVL_STARTER_KIT_REWARD", "-200;-3", false},
      {"PROGRESION_23", "PROGLVL_STARTER_KIT_REWARD", "200;3,200;3", false},
      {"PROGRESION_23", "STREAK_REWARDS", ListOf(kMostSteps, "1b"), true},
      {"PROGRESION_23", "STREAK_REWARDS", ListOf(kMostSteps + 1, "1b"), false},
      {"PROGRESION_23", "STREAK_REWARDS", ListOf(3, "-1000"), false},
      {"PROGRESION_23", "STREAK_REWARDS", 5, false},
      {"DAILYGIFT_DATA_23", "dailyGifts", ListOf(kMostGifts, "1h"), true},
      {"DAILYGIFT_DATA_23", "dailyGifts", ListOf(kMostGifts + 1, "1h"), false},
      {"DAILYGIFT_DATA_23", "dailyGifts", "-1000,-1h,25", false},
      {"DAILYGIFT_DATA_23", "dailyGifts", "10,99999c", false},
      {"ROULETTE_23", "tables", wheelSlice("25c50"), true},
      {"ROULETTE_23", "tables", wheelSlice("-250c-500"), false},
      {"ROULETTE_23", "tables", wheelSlice("3h-6"), false},
      {"NOTIFICATIONS", "NOTIFICATION_COINS_REWARD", -50, false},
  };
  // The save time differs between saves and says nothing about the values, so it is levelled
  // before comparing.
  const auto inForce = [] {
    Json records = RC::Profile_RCSettings().AsJson();
    records.Set("Save_Time_Binary", 0);
    return records;
  };
  server.Answer(200, "{}");
  Launch();
  const RC::Defaults shipped = *RC::GetDefaultsSync();
  Json served = Json::Object();
  for (const auto& [key, member, value, taken] : cases) {
    SCOPED_TRACE(fmt::format("{}.{} = {:.60}", key, member, value.Dump()));
    const Json before = inForce();
    Json record = Json::Parse(shipped.Find(key)->text);
    record.Set(member, value);
    // Records of earlier keys stay in `served`, refused ones too. While PROGRESION_23 is tested,
    // GAME_PLAY_23 is still sent with its INT64_MAX, which is why the errors below are counted by
    // key and member together.
    served.Set(key, std::move(record));
    server.Answer(200, served.Dump());
    Launch();
    const Json held = inForce();
    EXPECT_EQ(held == before, !taken);
    const auto refusals = std::ranges::count_if(ReportedErrors(), [&](const std::string& error) {
      return error.find(key) != error.npos && error.find(member) != error.npos;
    });
    EXPECT_EQ(refusals, taken ? 0 : 1);
    // A kept record never holds such an amount, so the next start reads what is in force.
    Json kept = std::make_shared<RemoteConfig_Profile>()->Load()->AsJson();
    kept.Set("Save_Time_Binary", 0);
    EXPECT_EQ(kept, held);
  }
}

// Such a text would take memory and time at every start, offline too.
TEST_F(RemoteConfigTest, AValueLongerThanAGameNeedsIsRefusedAndNotKept) {
  server.Answer(200, "{}");
  Launch();
  const Json before = RC::Profile_RCSettings().AsJson()["RC_ProgSettings"];
  const std::string order = RC::LEVEL_ORDER_EN_1();
  // n items of 1b make 3n - 1 characters. If the limit were 300, n would be 101 and the text 302
  // characters long, just past the limit.
  const std::string ladder = ListOf(WebRemoteConfig::kLongestValue / 3 + 1, "1b");
  server.Answer(200, Json::Object({{"PROGRESION_23", Json::Object({{"STREAK_REWARDS", ladder}})},
                                   {"LEVEL_ORDER_EN_1", ladder},
                                   {"LEVEL_ORDER_EN_2", "7,8"}})
                         .Dump());
  // The second pass gets no usable answer, so it reads what the first pass stored.
  for (const bool online : {true, false}) {
    if (!online) server.Answer(503, "");
    Launch();
    EXPECT_EQ(RC::Profile_RCSettings().AsJson()["RC_ProgSettings"], before);
    EXPECT_TRUE(RC::LEVEL_ORDER_EN_1() == order);
    EXPECT_EQ(RC::LEVEL_ORDER_EN_2(), "7,8");
    const size_t kept = std::filesystem::file_size(dataFolder / "remote_config.json");
    EXPECT_LT(kept, 100u);
  }
  EXPECT_THAT(Logged(Log::Level::kWarning),
              ElementsAre(HasSubstr("PROGRESION_23"), HasSubstr("LEVEL_ORDER_EN_1")));
}

TEST_F(RemoteConfigTest, AnOutdatedAppKeepsToItsOwnTable) {
  server.Answer(200,
                R"({"LAST_APP_VERSION": 14, "NEW_VERSION": 14, "GAME_PLAY_23":
                    {"HINT_COST": 7, "BULLSEYE_COST": 8, "WAND_COST": 9, "ROCKET_COST": 10}})");
  Launch();
  EXPECT_GT(HintCost(), 7);
  EXPECT_EQ(RC::NEW_VERSION(), 0);
  EXPECT_FALSE(*RC::UpToDate);

  // The fetch counts as a success though its values are held back, and it still raises an update
  // event, this time with false.
  EXPECT_TRUE(Refresh());
  EXPECT_THAT(updates, ElementsAre(true, false));
  EXPECT_THAT(Breadcrumbs(),
              Contains(HasSubstr("RC: App Version is 13, but RC Version is 14, NOT UPDATING!")));
  // The fetched values stay at hand, so a single key can be applied in spite of the version check.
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
  // Three launches but one request: without the cloud or without a usable table the server is not
  // asked.
  EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(RemoteConfigTest, TablesInsideRecordsAreReadFromPlainObjects) {
  server.Answer(200,
                R"({"ADS": {"intCheckDic": 3, "defaultPreloads": {"cooldown": 9}}, "NEW_VERSION": 7,
      "LOCALIZATION": {"localizationData": {"Key": "EN", "<A>": "a", "<B>": 1}}})");
  Launch();
  // A number where a table belongs yields an empty dictionary rather than a null pointer, so keys
  // can still be looked up.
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
  // Leaves time for a report that must not come: until the clock is online, missing keys go
  // unmentioned.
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
