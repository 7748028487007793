/*
 * Drives levels through the running game and checks how they end: what a win, a rank-up, a loss or
 * a notification click sets off, and which scene or level follows. Most tests start a level
 * through the fixture, register listeners on global events that count or collect what happens, act
 * by finding the words, tapping or firing an event, and let game time pass before comparing. Two
 * parameterised suites at the end run one path for several behaviour settings and for extreme
 * remote values.
 */
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/DataEvents.h"
#include "foundation/events/GameFlowEvents.h"
#include "foundation/events/ServiceEvents.h"
#include "game/level/InGameUIController.h"
#include "platform/ui/Animator.h"
#include "services/Notifications/NotificationClickBehaviour.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using GameControllerTest = FlowTest;

TEST(CheckListTest, AnItemIsSkippedOnlyAfterOneThatItAvoidsHasHappened) {
  // The last list names what DailyGift avoids. "Absent" matches no item in the list, and that
  // alone does not make the check fail.
  GCCheckList list{{"StarterKit"}, {"DailyGift", {}, {"Absent", "StarterKit"}}};
  // Having been checked is not enough to hold DailyGift back; the result changes once StarterKit
  // has also happened.
  list[0].Checked = true;
  EXPECT_TRUE(list[1].PassCheckOthers(list));
  list[0].Happened = true;
  EXPECT_FALSE(list[1].PassCheckOthers(list));
}

TEST_F(GameControllerTest, TheWinPopUpClosesOnceByTapOrByItself) {
  StartAtLevel(2);
  int closings = 0;
  int arrivals = 0;
  GEvent_PopUpWin_Closed::RegisterListener([&] { ++closings; });
  GEvent_PopUpWin_ParticleFinish::RegisterListener([&] { ++arrivals; });

  FindAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  // The two waits bracket the timer: still open at 3.9 seconds, closed by 4.1. The particles
  // arrive before that, while the popup is up.
  Wait(3.9);
  EXPECT_EQ(closings, 0);
  EXPECT_EQ(arrivals, 1);
  Wait(0.2);
  EXPECT_EQ(closings, 1);

  EXPECT_EQ(ReachLevel(), 3);
  FindAllWords();
  Tap("Continue");
  EXPECT_EQ(ReachLevel(), 4);
  // Outlasts the timer of the second popup, which a tap has already closed. Had the timer still
  // fired, the count would be 3.
  Wait(4);
  EXPECT_EQ(closings, 2);
}

// The rank's card leads on when it closes, by its Continue as by its timer: once, or the next
// level was asked for twice, and the second scene took the place of the first under the card.
TEST_F(GameControllerTest, ARankUpLeadsOnOnce) {
  for (const bool tapped : {true, false}) {
    SCOPED_TRACE(tapped ? "Continue" : "its timer");
    StartAtLevel(2);
    // Enough experience for the coming win to bring a new rank, and with it the PopUpNewLevel
    // card.
    Player().SetCurrentExp(20);
    std::vector<std::string> scenes;
    GEvent_GF_SceneChange::RegisterListener(
        [&](const auto& change) { scenes.push_back(change.sceneName); });
    FindAllWords();
    Tap("Continue");
    ASSERT_TRUE(WaitForPopUp("PopUpNewLevel"));
    if (tapped) Tap("Continue");
    ASSERT_TRUE(WaitUntilPlayable());
    EXPECT_THAT(scenes, ElementsAre("Game"));
    EXPECT_EQ(Session().Parameters().ID, 3);
  }
}

TEST_F(GameControllerTest, ALevelEndsOnlyOnce) {
  StartAtLevel(2);
  FindAllWords();
  // Read after the win, so this level's award is already included. The direct call that follows is
  // a second ending and must change neither the experience, the counter nor the list of played
  // levels.
  const int experience = Player().CurrentExp();
  GameController::i()->LevelFinished();
  EXPECT_EQ(Player().CurrentExp(), experience);
  EXPECT_EQ(Player().levelCounter, 3);
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2));
}

TEST_F(GameControllerTest, ALevelWonDuringItsCheckListStaysBlocked) {
  // StartFrom is used with a bare wait for the scene, because StartAtLevel would return too late:
  // the words have to be found while the check list is still running.
  StartFrom(2);
  ASSERT_TRUE(WaitForScene("Game"));
  Frames(2);
  FindAllWords();
  Wait(2);
  // Makes sure that the list did run to its last item. Otherwise the level could be blocked merely
  // because its start was not over.
  ASSERT_TRUE(GameController::i()->CheckList().back().Checked);
  EXPECT_TRUE(GameController::i()->PlayerBlocker->ActiveSelf());
  EXPECT_FALSE(GameController::Initialized);
}

TEST_F(GameControllerTest, TheMainWordIsPraisedWhateverItsAccents) {
  StartAtLevel(2);
  std::vector<bool> praisedAsMain;
  GEvent_Game_ShowMotivationalWord::RegisterListener(
      [&](const auto& praise) { praisedAsMain.push_back(praise.isMainWord); });
  Session().MainWord = "CAMION";
  // Three events, but two praises: CAMIÓN matches the main word despite its accent, CAMINO is
  // praised as an ordinary word, and CAMIÓN with a rocket delay of 0 is not praised at all.
  for (const auto& [text, rocketDelay] : {std::pair{"CAMIÓN", -1}, {"CAMINO", -1}, {"CAMIÓN", 0}}) {
    // A copy, so that changing its text leaves the session's own word as it was.
    WordData word = Session().Words()[0];
    word._originalWord = text;
    GEvent_Data_WordIsCorrect{
        .session = Flow().CurrentSession, .correctWord = &word, .Rocket_Delay = rocketDelay}
        .FireEvent();
    Wait(0.6);
  }
  EXPECT_THAT(praisedAsMain, ElementsAre(true, false));
}

TEST_F(GameControllerTest, EveryNotificationClickReportsBack) {
  StartAtLevel(6);
  int reports = 0;
  const auto click = [&](NotificationClickBehaviour behaviour) {
    reports = 0;
    GEVent_Not_NotificationClicked{.specialBehaviour = behaviour,
                                   .NotificationActionFinished = [&] { ++reports; }}
        .FireEvent();
  };
  click(NotificationClickBehaviour::None);
  EXPECT_EQ(reports, 1);

  // Read before the click, because the hint calls back once for each word that is still open.
  const int words = Session().WordsRemaining();
  click(NotificationClickBehaviour::Hint);
  Wait(1.1);
  EXPECT_EQ(reports, words);
}

TEST_F(GameControllerTest, TheChestPanelComesAndGoes) {
  StartAtLevel(2);
  const Node& chest = InGameUIController::i()->chestPanel->node();
  for (const bool shown : {true, false}) {
    GEvent_Data_ChestGiven{.showPanel = shown}.FireEvent();
    Wait(0.5);
    EXPECT_EQ(chest.Scale().x, shown ? 1 : 0);
  }
}

// One row of ContinuationTest: the settings to apply, and the scene and level they must lead to.
// Rows that end in a menu expect level 0.
struct Ending {
  const char* name;
  std::vector<std::pair<const char*, Json>> settings;
  const char* scene;
  int level;  // that is played next, in the scene "Game"
};

class ContinuationTest : public FlowTest, public testing::WithParamInterface<Ending> {};

TEST_P(ContinuationTest, LeadsWhereTheSettingsSay) {
  for (const auto& [field, value] : GetParam().settings) SetBehaviour(field, value);
  StartAtLevel(1);
  // The listener is registered after the level has started, so the scene changes of the start
  // itself are not taken for the destination.
  std::string destination;
  GEvent_GF_SceneChange::RegisterListener(
      [&](const auto& change) { destination = change.sceneName; });
  FindAllWords();
  ASSERT_TRUE(TapThrough([&] { return !destination.empty(); }));
  EXPECT_EQ(destination, GetParam().scene);
  EXPECT_EQ(Session().Parameters().ID, GetParam().level);
  // Lost and restarted rows expect the same as won ones: level 1 is listed, and listed once.
  EXPECT_THAT(PlayedLevels(), ElementsAre(1));
}

// No score reaches a threshold of 2, so every level is lost.
INSTANTIATE_TEST_SUITE_P(
    , ContinuationTest,
    testing::Values(
        Ending{"WonAtOnce", {{"AutoLevelFinished", true}}, "Game", 2},
        Ending{"WonToMenu", {{"WinGameBehaviour", "BackToMenuAfterLevel"}}, "Menu", 0},
        Ending{"WonOnMap", {{"UseMenuLevels", true}}, "Game", 2},
        Ending{"WonToMap",
               {{"UseMenuLevels", true}, {"WinGameBehaviourMenuLevels", "BackToMenuAfterLevel"}},
               "LevelsMenu",
               0},
        Ending{"LostToMenu", {{"LevelWonThreshold", 2}}, "Menu", 0},
        Ending{"LostToMap", {{"LevelWonThreshold", 2}, {"UseMenuLevels", true}}, "LevelsMenu", 0},
        Ending{"LostAndRestarted",
               {{"LevelWonThreshold", 2},
                {"LoseGameBehaviour", "RestartLevel"},
                {"MergeWhenLoseBehaviour", "MergeBenefits"}},
               "Game",
               1},
        Ending{"LostAndRestartedOnMap",
               {{"LevelWonThreshold", 2},
                {"LoseGameBehaviour", "RestartLevel"},
                {"UseMenuLevels", true}},
               "Game",
               1}),
    [](const auto& info) { return info.param.name; });

struct Extreme {
  const char* name;
  const char* key;
  Json value;
};

class ExtremeRemoteTest : public FlowTest, public testing::WithParamInterface<Extreme> {};

// Sums of such numbers once overflowed, which the sanitizers report.
TEST_P(ExtremeRemoteTest, NeitherOverflowsNorStopsALevelFromBeingWon) {
  SetRemote(GetParam().key, GetParam().value);
  // With 20 already held, adding INT32_MAX would leave the 32-bit range; from 0 it would still
  // just fit.
  StartAtLevel(12, [](Profile& profile) { profile.SetCurrentExp(20); });
  FindAllWords();
  ASSERT_TRUE(TapThrough([] { return Session().Parameters().ID == 13; }));
  // A huge negative setting must not drive a balance below zero either.
  for (const auto& [currency, amount] : Player().Currency) EXPECT_GE(amount, 0) << currency;
}

INSTANTIATE_TEST_SUITE_P(, ExtremeRemoteTest,
                         testing::Values(Extreme{"HugeExperience", "PROGRESION_23",
                                                 Json::Object({{"EXP_PER_LEVEL", INT32_MAX}})},
                                         Extreme{"MostNegativeExperience", "PROGRESION_23",
                                                 Json::Object({{"EXP_PER_LEVEL", INT32_MIN}})},
                                         Extreme{
                                             "MostNegativeBeesAtStart", "GAME_PLAY_23",
                                             Json::Object({{"BEES_USED_AT_START", INT32_MIN}})}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
