/*
 * Exercises the player's profile in memory and through one save and load: history, rank, hidden
 * words, next level, tile unlocking, session results and sales. The fixture makes its own game
 * rules current and sets a level order of three levels, so a test steers the outcome by adding
 * history entries with Beat and changing `rules` or the remote settings. Times come from the
 * fixture's clock, which tests move by hand.
 */
#include "foundation/persistence/Profile.h"

#include "foundation/RemoteConfig/RC_RawString_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/DataEvents.h"
#include "foundation/events/EconomyEvents.h"
#include "game/GameFlow/GameBehaviour.h"
#include "game/ScriptableBBDD/MapCatalogue.h"
#include "game/level/LevelSession.h"
#include "meta/Quests/QuestConditions.h"
#include "services/consent/CMP_ProfileData.h"
#include "support/FoundationTest.h"

namespace quillet {

namespace {

using testing::ElementsAre;

class ProfileTest : public FoundationTest {
 protected:
  ProfileTest() {
    GameBehaviour::SetCurrent(rules);
    const auto threeLevels = std::make_shared<RC_RawString_RCSettings>();
    threeLevels->SetRawString("LEVEL_ORDER_EN_1", "1,2,3");
    RemoteConfigManager::SetSetting(threeLevels);
  }

  // The reference points into the history, so use it at once, before a further Beat can move the
  // entries.
  LevelProfile& Beat(int id, int tile = 0) {
    return profile.LevelHistory().emplace_back(1, LevelParameters(id, "Game", tile), id, tile);
  }

  const std::shared_ptr<GameBehaviour> rules = std::make_shared<GameBehaviour>();
  Profile profile{13};
};

TEST_F(ProfileTest, NestedRecordsSurviveASave) {
  clock->zoneOffset = TimeSpan::FromHours(2);
  const LevelParameters level({.ID = 4}, {.PuzzleID = 9, .WordsToFind = {"AÑO"}});
  profile.LevelHistory().emplace_back(1, level, 4, 0);
  profile.Currency["Money"] = 250;
  profile.Settings.SetMasterSoundVolume(1.5);
  profile.Settings.SetMasterMusicVolume(0.3f);
  profile.CMPProfileData().responses.push_back({.alias = "GDPR", .response = 2});
  profile.Quests.list_rush.push_back(std::make_shared<QuestCondition_Rush>());
  profile.Quests.list_rush[0]->HoraDeNivelesPasados = {DateTime::Now()};
  const std::string userId = profile.CrashlyticsUserID();
  const DateTime then = DateTime::Now();
  // A new profile dates its last gift two days back. The value is compared in GMT, since the zone
  // offset above is two hours.
  EXPECT_EQ(profile.LastGivenGiftTime().GMTTime, then.AddDays(-2));
  profile.Save();
  Wait(1);

  const auto loaded = std::make_shared<Profile>()->Load();
  EXPECT_EQ(loaded->AsJson(), profile.AsJson());
  EXPECT_EQ(loaded->LevelHistory().at(0).LevelFinished, then);
  EXPECT_THAT(loaded->LevelHistory().at(0).Parameters._wordsToFind, ElementsAre("AÑO"));
  EXPECT_THAT(loaded->Quests.list_rush.at(0)->HoraDeNivelesPasados, ElementsAre(then));
  EXPECT_EQ(loaded->LastGivenGiftTime().GMTTime, then.AddDays(-2));
  EXPECT_EQ(loaded->CrashlyticsUserID(), userId);
  // The volume of 1.5 is stored as 1.0, so the setter limits it. The float 0.3f has to be written
  // as 0.3 and not as the longer digits it gets when widened to double. The text also fixes the
  // order of the members.
  EXPECT_EQ(
      loaded->AsJson()["Settings"].Dump(),
      R"({"ChosenLanguage":10,"_masterSoundVolume":1.0,"_masterMusicVolume":0.3,"_AdsActive":true,"UseNotifications":true})");
}

TEST_F(ProfileTest, ACopyTakesTheHistoryAndSharesTheProgressionButStartsTheRestAfresh) {
  Beat(1);
  profile.SetCurrentRank(5);
  profile.SetNoAds(true);
  EXPECT_TRUE(profile.NoAds());
  EXPECT_TRUE(profile.CompleteTutorial("Swipe"));
  EXPECT_FALSE(profile.CompleteTutorial("Swipe"));

  Profile copy(profile);
  EXPECT_EQ(copy.GetIndexLastLevel(), 1);
  // The same object, not an equal one: a change to the progression through the copy shows in the
  // original too. The history is carried over, while rank, settings and tutorials start anew.
  EXPECT_EQ(&copy.Progression(), &profile.Progression());
  EXPECT_EQ(copy.CurrentRank(), 1);
  EXPECT_TRUE(copy.Settings.AdsActive());
  EXPECT_FALSE(copy.IsTutorialCompleted("Swipe"));
}

TEST_F(ProfileTest, ExperienceGainsOneRankAtATime) {
  profile.SetCurrentExp(40);  // while a rank needs none
  EXPECT_EQ(std::pair(profile.CurrentRank(), profile.CurrentExp()), std::pair(2, 40));
  RemoteConfigManager::ProgressionSettings().EXP_TO_NEXT_LEVEL = 100;
  profile.SetCurrentExp(99);
  // 99 stays below the 100 needed. 250 then lifts the rank by one, from 2 to 3, and leaves 50, so
  // a large gain does not bring several ranks in one call.
  profile.SetCurrentExp(250);
  EXPECT_EQ(std::pair(profile.CurrentRank(), profile.CurrentExp()), std::pair(3, 50));
}

TEST_F(ProfileTest, TheFourthHiddenWordCompletesTheSet) {
  using enum AddHiddenResult;
  std::vector<AddHiddenResult> results;
  // The second A is refused as repeated and does not count, so D is the fourth word and completes
  // the set. E, coming after that, still reports a completed set.
  for (const char* word : {"A", "B", "A", "C", "D", "E"})
    results.push_back(profile.AddHiddenSet(word));
  EXPECT_THAT(results, ElementsAre(Added, Added, NotAdded_Repeated, Added, Added_SetCompleted,
                                   Added_SetCompleted));
  EXPECT_TRUE(profile.HiddenLightActive);

  int paid = 0;
  GEvent_Data_OnHiddenFinished::RegisterListener([&](auto& event) { paid += event.RewardAmount; });
  profile.FinishHidden();
  // The second call must pay nothing, so the total stays at 10.
  profile.FinishHidden();
  EXPECT_EQ(paid, 10);
}

TEST_F(ProfileTest, TheMostRecentLevelFollowsTheHistoryNotTheClock) {
  Beat(5, 1);
  clock->Advance(-3600);
  Beat(1, 1);
  Beat(2, 1);
  Beat(2, 2);
  Beat(0, 2);
  Beat(9, 2).LevelAborted = true;
  // Index 3 is level 2 on tile 2. The later entries are passed over: level 0 at index 4 and the
  // aborted level 9 at index 5. Level 5 has the latest time but was added first, so it does not
  // win.
  EXPECT_EQ(profile.GetHistory_MostRecentBeated(1), &profile.LevelHistory()[3]);
  EXPECT_EQ(profile.GetHistory_MostRecentBeated_OnTile(1, 1), &profile.LevelHistory()[2]);
  EXPECT_EQ(profile.GetHistory_GreaterLevelEverBeated(1), 5);
  EXPECT_EQ(profile.GetHistory_DistinctLevelsCompleted(1), 5);
  // The beaten levels 0, 1, 2 and 5, and 6 as the one after the greatest. Level 3 is not offered
  // although 2 is beaten.
  EXPECT_THAT(profile.GetLevelsAvalaible(), ElementsAre(0, 1, 2, 5, 6));
}

TEST_F(ProfileTest, TheNextLevelFollowsTheRulesToTheEndOfTheGame) {
  EXPECT_THAT(profile.GetAllLevelsInLevelParameters(), ElementsAre(1, 2, 3));
  EXPECT_EQ(profile.GetNextLevel_ID(false), 1);
  rules->NextLevelBehaviour = NextLevelBehaviourEnum::GreaterLevelEverBeated;
  EXPECT_EQ(profile.GetNextLevel_ID(false), 2);
  Beat(2);
  Beat(1);
  EXPECT_EQ(profile.GetNextLevel_ID(false), 3);
  EXPECT_EQ(profile.GetNextLevel_ID(true), 2);

  Beat(3);
  Beat(1);
  EXPECT_EQ(profile.GetNextLevel_ID(false), Profile::kReplayLevel);
  rules->EndGame_Behaviour = EndGameBehaviourEnum::ResetProfileLevels;
  rules->EndGame_SceneToLoad = EndGameBehaviourSceneLoadEnum::GoToHome;
  // Under ResetProfileLevels this result equals the one that an empty history gave above.
  EXPECT_EQ(profile.GetNextLevel_ID(false), 2);
  Beat(3);
  EXPECT_EQ(profile.GetNextLevel_ID(true), Profile::kMenu);
  // The call before this one changed the profile: at the end of the game it cleared the history,
  // so no last level is left.
  EXPECT_EQ(profile.GetIndexLastLevel(), -1);
}

TEST_F(ProfileTest, ATileIsUnlockedByTheLevelsOfTheOneBefore) {
  struct ThreeOnEachTile : MapCatalogue {
    std::vector<int> LevelsAtTile(int tile) const override {
      return {3 * tile - 2, 3 * tile - 1, 3 * tile};
    }
  };
  ProvideService<MapCatalogue>(std::make_shared<ThreeOnEachTile>());
  Beat(1);
  Beat(2).Beated = 2;
  Beat(3).Beated = 0;
  EXPECT_FALSE(profile.GetHistory_IsTileUnlocked(2, *rules));
  rules->UnlockTileMode = UnlockTileModeEnum::XStars;
  rules->xStars = 2;
  // Level 3 counts for nothing, which kept tile 2 locked before. Levels 1 to 3 bring 1 + 2 + 0 =
  // 3, enough for the 2 that XStars asks.
  EXPECT_TRUE(profile.GetHistory_IsTileUnlocked(2, *rules));
  EXPECT_FALSE(profile.GetHistory_IsLevelBeated(1, *rules));  // it must exceed the threshold
  EXPECT_TRUE(profile.GetHistory_IsLevelBeated(2, *rules));
}

TEST_F(ProfileTest, ASessionLeavesItsHiddenWordsCoinsAndAnEntry) {
  RemoteConfigManager::GamePlaySettings().HIDDEN_REWARD_COINS_PER_WORD = 2;
  profile.HiddenSet = {"A", "B", "C"};
  LevelSession session;
  session.NewSession = false;
  session.SetCoinsGained(1);
  profile.MergeSessionResults(session, {});
  // Three hidden words at 2 coins and the 1 already gained: 3 * 2 + 1 = 7.
  EXPECT_EQ(session.CoinsGained(), 7);
  EXPECT_TRUE(profile.HiddenSet.empty());

  const LevelProfile entry(session);
  EXPECT_EQ(entry.Beated, 1);
  EXPECT_TRUE(entry.LevelAborted);
}

TEST_F(ProfileTest, ASaleEndsOnce) {
  int ends = 0;
  GEvent_IAPS_SaleIsOver::RegisterListener([&] { ++ends; });
  IAP_Sale& sale = profile.Sale();
  sale.SetSale(IAP_SaleType::Sale50percent, DateTime::Now().AddHours(1));
  sale.EndIfExpired();
  EXPECT_TRUE(sale.isOnSale());
  clock->Advance(3601);
  // One second past the hour, the sale is off before EndIfExpired runs. That call just announces
  // the end, and repeating it stays silent.
  EXPECT_FALSE(sale.isOnSale());
  sale.EndIfExpired();
  sale.EndIfExpired();
  EXPECT_EQ(ends, 1);
}

}  // namespace

}  // namespace quillet
