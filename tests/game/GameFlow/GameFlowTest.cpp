/*
 * Plays the game from start-up through whole levels and checks what is announced, recorded in the
 * history and resumed. Many tests share one pattern: start at a level, finish or spoil it, start
 * the game again, then compare the level reached with the levels played. The fixture gathers the
 * new-user and new-session events in one list, to which a test may add marks of its own, so that
 * the list also proves their order. Behaviours and remote values are set before the start that has
 * to obey them.
 */
#include "foundation/events/GameFlowEvents.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Strings.h"
#include "support/FlowTest.h"
#include "support/Paths.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameFlowTest : public FlowTest {
 protected:
  GameFlowTest() {
    // Start runs this hook, so the listeners are in place before the game fires its first event.
    prepare = [this] {
      GEvent_GF_NewUser::RegisterListener([this] { events.push_back("new user"); });
      GEvent_GF_PlayerGoesIntoNewSession::RegisterListener([this](const auto& event) {
        events.push_back("level " + std::to_string(event.level_id));
      });
    };
  }

  // Leaves level 4 unfinished, with a profile that has won `won` levels.
  void QuitOutOfStep(int won) {
    StartAtLevel(4);
    auto& history = Player().LevelHistory();
    history.clear();
    // The saved level is 4, which calls for three wins. One win leaves levels 2 and 3 missing, six
    // leave levels 4 to 6 too many.
    for (int id = 1; id <= won; ++id)
      history.emplace_back(1.f, LevelParameters(id, "Game", 0), id, 0);
    Quit();
    // What happened on the way to level 4 is forgotten, so the list shows only what the next start
    // fires.
    events.clear();
  }

  std::vector<std::string> events;
};

TEST_F(GameFlowTest, AFirstRunGoesStraightIntoLevelOneAndSavesIt) {
  Start();
  ASSERT_TRUE(TapThrough([] { return Driver::Scene() == "Game"; }));
  EXPECT_THAT(events, ElementsAre("new user", "level 1"));
  EXPECT_FALSE(Player().NewProfile);
  EXPECT_TRUE(GameFlow::CheckIfSavedFile("SessionFile.dat"));

  ASSERT_TRUE(WaitForPopUp("Level1Choice"));
  Wait(0.5);  // it takes no answer while it opens
  Tap("No");
  ASSERT_TRUE(WaitUntil([] { return Player().Level1Choice == SmallPopupResponseEnum::No; }));
}

TEST_F(GameFlowTest, AWonLevelIsReportedStoredAndSavedInOrder) {
  StartAtLevel(3);
  events.clear();
  Flow().OnBeforeSessionFinish.Add([this] { events.push_back("before"); });
  GEvent_GF_PlayerFinishSession::RegisterListener(
      [this](const auto& event) { events.push_back(event.Description); });
  Flow().OnProfileChanged.Add([this] { events.push_back("saved"); });
  Flow().OnAfterSessionFinish.Add([this] { events.push_back("after"); });

  FindAllWords();
  // The profile change is announced between the report of the win and the last signal, so handlers
  // of OnAfterSessionFinish can count on it having happened.
  EXPECT_THAT(events, ElementsAre("before", "GF: Player Finished Session, and won with level ID 3",
                                  "saved", "after"));
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3));
  EXPECT_TRUE(Session().NewSession);
  EXPECT_EQ(ReachLevel(), 4);
}

TEST_F(GameFlowTest, ALevelIsResumedWithItsGridAndItsFoundWords) {
  StartAtLevel(5);
  Session().CheckWord(Session().Words()[1].FullWord(), Player(), -1, -1);
  const Json before = Session().AsJson();
  events.clear();

  Restart();
  EXPECT_EQ(ReachLevel(), 5);
  // Resuming is not a new session, so no event may be fired; a repeated one would count the level
  // twice for its listeners.
  EXPECT_THAT(events, IsEmpty());
  // The same grid shows that the level was restored and not laid out afresh.
  EXPECT_EQ(Session().AsJson()["_grid"], before["_grid"]);
  EXPECT_TRUE(Session().Words()[1].IsCompleted());
}

TEST_F(GameFlowTest, ALevelWonJustBeforeAPowerCutStaysWon) {
  StartAtLevel(3);
  FindAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  // Starting again without Quit stands for the power cut: the game gets no last chance to save, so
  // the win has to be stored by the time its popup shows.
  Start();
  EXPECT_EQ(ReachLevel(), 4);
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3));
}

TEST_F(GameFlowTest, AStartedSessionWithoutWordsIsStartedAnew) {
  StartAtLevel(3);
  Flow().CurrentSession = std::make_shared<LevelSession>(true, 3);
  // The bare session has no words yet claims to have begun. Resumed as it is, it would leave the
  // player nothing to find.
  Session().NewSession = false;
  Restart();
  EXPECT_EQ(ReachLevel(), 3);
  EXPECT_GT(Session().WordsRemaining(), 0);
}

TEST_F(GameFlowTest, ASavedSessionThatLeadsNowhereIsStartedAnew) {
  const auto moveTo = [](int id, const char* scene) {
    return [=] { Session().SetParameters(LevelParameters(id, scene, 0)); };
  };
  const Action fillIn = [] {
    GameController::i()->SetEnabled(false);  // so that the level does not end
    FindAllWords();
  };
  // The map runs through the faults in the order of their names, not as written here. Each spoils
  // the sound level 3 that the restart before it left behind, which is why a wrong level ends the
  // test at once.
  const std::map<std::string, Action> faults{
      {"an unknown scene", moveTo(3, "Nowhere")},
      {"a level before the first", moveTo(-7, "Game")},
      {"a level beyond the last", moveTo(2'000'000'000, "Game")},
      {"no word left to find", fillIn},
      {"finished before its start",
       [] { Session().NewSession = Session().FinishedSession = true; }}};
  StartAtLevel(3);
  for (const auto& [fault, spoil] : faults) {
    SCOPED_TRACE(fault);
    spoil();
    Restart();
    ASSERT_EQ(ReachLevel(), 3);
    EXPECT_GT(Session().WordsRemaining(), 0);
    EXPECT_FALSE(Session().FinishedSession);
    // A spoiled session is replaced without an entry of its own, so the history still ends at
    // level 2.
    EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2));
  }
}

TEST_F(GameFlowTest, TheRepairFillsInTheLevelsBeforeTheSavedOne) {
  QuitOutOfStep(1);
  Start();
  EXPECT_EQ(ReachLevel(), 4);
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3));
  // No event means that level 4 was resumed. Had it been started anew, the list would hold "level
  // 4".
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(GameFlowTest, TheRepairTakesBackTheLevelsFromTheSavedOneOn) {
  QuitOutOfStep(6);
  Start();
  // The history is cut back to fit the saved level: entries 4, 5 and 6 go, and level 4 is played
  // on.
  EXPECT_EQ(ReachLevel(), 4);
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(GameFlowTest, TheRepairMayAbortTheSavedLevelInstead) {
  QuitOutOfStep(1);
  SetBehaviour("FixDiscrepancy", "KillSession");
  Start();
  // Here the history wins over the saved level. Level 4 is recorded as aborted, and play goes on
  // after the one level that was won.
  EXPECT_EQ(ReachLevel(), 2);
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 4));
  EXPECT_TRUE(Player().LevelHistory().back().LevelAborted);
}

TEST_F(GameFlowTest, ATileWithoutLevelsIsOutOfStepAndALevelLeftUnrepairedIsDropped) {
  QuitOutOfStep(1);
  SetBehaviour("UseMenuLevels", true);
  SetBehaviour("UnlockLevelMode", "AfterFirst");
  SetBehaviour("FixDiscrepancy", "DontFix");
  Start();
  EXPECT_EQ(ReachLevel(), 2);
  // Dropping leaves no mark, unlike KillSession, which adds an aborted entry for level 4.
  EXPECT_THAT(PlayedLevels(), ElementsAre(1));
}

TEST_F(GameFlowTest, AnOldProfileIsAdaptedVersionByVersion) {
  // Coming from version 10, the 7 counted videos are carried over into the new tally. A profile at
  // version 12 is past that step and keeps 0. Both end at version 13.
  for (const auto& [version, videos] : {std::pair{10, 7}, {12, 0}}) {
    StartAtLevel(2, [version](Profile& profile) {
      profile.VersionCode = version;
      profile.AnalyticsCount().Add("Rewarded", 7);
    });
    EXPECT_EQ(Player().VersionCode, 13);
    EXPECT_EQ(Player().AmountOfRewardedsSeen(), videos);
  }
}

TEST_F(GameFlowTest, ReplayLevelsFollowTheLastOneInARemoteOrder) {
  // The two lists follow each other: level 1 is puzzle 9, level 2 is puzzle 4 and level 3 is
  // puzzle 6. After those three only replay levels are left.
  SetRemote("LEVEL_ORDER_EN_1", "9,4");
  SetRemote("LEVEL_ORDER_EN_2", "6");
  StartAtLevel(2);
  EXPECT_EQ(Session().Parameters()._puzzleParams->PuzzleID, 4);
  FindAllWords();
  EXPECT_EQ(ReachLevel(), 3);
  EXPECT_EQ(Session().Parameters()._puzzleParams->PuzzleID, 6);
  FindAllWords();
  EXPECT_EQ(ReachLevel(), GameFlow::kReplayLevel);

  const Json grid = Session().AsJson()["_grid"];
  Restart();
  EXPECT_EQ(ReachLevel(), GameFlow::kReplayLevel);
  // A replay level has to come back with the same grid, although its number alone does not tell
  // which puzzle it was.
  EXPECT_EQ(Session().AsJson()["_grid"], grid);
  Player().SetCurrentExp(0);
  FindAllWords();
  EXPECT_EQ(ReachLevel(), GameFlow::kReplayLevel);
  // The finished replay level stands in the history as 0. The one just reached is not in it yet.
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3, 0));
}

// Its words are in lower case: the wheel would show letters that no word in the grid takes.
TEST_F(GameFlowTest, ANewPlayerWhoseFirstRowCannotBeWonPlaysAGoodLevelInstead) {
  std::vector<std::string> rows =
      Strings::Split(Paths::ReadSource("assets/levels/en/levels.tsv"), "\n");
  rows.at(0) = "1\tcat,act";
  resourceFolder.Write("levels/en/levels.tsv", Strings::Join(rows, "\n"));
  Start();
  ASSERT_EQ(ReachLevel(), 1);
  // The substitute is played under the number 1, so only its words tell it from the row that was
  // written above.
  EXPECT_THAT(Session().Parameters().WordsToFind(), testing::Not(testing::Contains("cat")));
  TraceAllWords();
  EXPECT_TRUE(TapThrough([] { return Session().Parameters().ID == 2 && Driver::Playable(); }));
  EXPECT_THAT(PlayedLevels(), ElementsAre(1));
}

TEST_F(GameFlowTest, WithoutAnyPuzzleThePlayerLandsInTheMenu) {
  // None of these numbers belongs to a puzzle, so the game finds no level to open in either list.
  SetRemote("LEVEL_ORDER_EN_1", "999991,999992");
  SetRemote("LEVEL_ORDER_EN_2", "999993");
  StartFrom(1);
  ASSERT_TRUE(WaitForScene("Menu"));
  // The session stays unstarted, and no event announces a level that the player never saw.
  EXPECT_TRUE(Session().NewSession);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(GameFlowTest, ADroppedLevelIsNotReopenedOnTheWayToTheMenu) {
  QuitOutOfStep(1);
  SetBehaviour("FixDiscrepancy", "DontFix");
  SetRemote("LEVEL_ORDER_EN_1", "999991,999992");
  SetRemote("LEVEL_ORDER_EN_2", "999993");
  Start();
  // With level 4 dropped and no puzzle to follow it, the game must not fall back on the session it
  // has just given up.
  EXPECT_TRUE(WaitForScene("Menu"));
}

TEST_F(GameFlowTest, TheMenuKeepsTheLevelForLater) {
  StartAtLevel(3);
  const auto session = Flow().CurrentSession;
  Tap("Home");
  Tap("Play");
  EXPECT_EQ(ReachLevel(), 3);
  // Comparing the pointers proves that the very same session goes on, not a copy read back from a
  // file.
  EXPECT_EQ(Flow().CurrentSession, session);
}

TEST_F(GameFlowTest, LeavingMayAbortTheLevelWithoutSpoilingTheNext) {
  SetBehaviour("BackFromGameDiscardsSession", true);
  StartAtLevel(3);
  Tap("Home");
  Tap("Play");
  EXPECT_EQ(ReachLevel(), 3);
  // The aborted level 3 is in the history, yet it is level 3 that is played again: an aborted
  // entry does not count as a win.
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3));
  EXPECT_TRUE(Player().LevelHistory().back().LevelAborted);
  // The new session must not inherit the mark that ended the one before it.
  EXPECT_FALSE(Session().FinishedSession);
}

TEST_F(GameFlowTest, AFinishedSessionFoundAtStartUpIsDisposedOfOnce) {
  StartAtLevel(3);
  // The session is marked as finished while words are still open, and the start has to settle it:
  // one entry for level 3, no second one, and then a level that has begun.
  Session().FinishedSession = true;
  Restart();
  ReachLevel();
  EXPECT_THAT(PlayedLevels(), ElementsAre(1, 2, 3));
  EXPECT_FALSE(Session().NewSession);
}

TEST_F(GameFlowTest, EachLoadingModeCallsBackOnceTheOldSceneIsGone) {
  StartAtLevel(2);
  for (const auto mode : {LoadingMode::LoadingScreen, LoadingMode::Sync, LoadingMode::ASync}) {
    const Ref<Node> old = Scenes::Active();
    int calls = 0;
    // The reference turns empty once the old scene is destroyed. A call that comes too early adds
    // 100 and a second call adds to the sum, so only a single call after the scene is gone gives
    // exactly 1.
    Flow().ChangeScene("Menu", mode, [&] { calls += old ? 100 : 1; });
    Wait(2);
    EXPECT_EQ(calls, 1) << EnumName(mode);
    EXPECT_TRUE(Flow().IsMenuScene());
  }
}

TEST_F(GameFlowTest, TheBackKeyIsHarmlessBeforeThePopUpsHaveStarted) {
  // The loop presses the key from the very start until the popups exist, so it hits the moments
  // when the handler has nothing to ask.
  Start();
  while (!PopUp::i()) driver->Back();
  EXPECT_THAT(ReportedErrors(), IsEmpty());
}

TEST_F(GameFlowTest, TheBackKeyQuitsOnlyWhenPressedTwiceInARow) {
  StartAtLevel(2);
  driver->Back();
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::Contains("Press back again to leave"));
  // Together with the half second before, this lets the first press lapse, so the next one counts
  // as a first press again.
  Wait(3);
  driver->Back();
  // While this is set, a press neither closes the game nor uses up the one before it: the press
  // after it is cleared still completes the pair.
  Flow().NoAndroidBack = true;
  driver->Back();
  EXPECT_FALSE(driver->Closed());
  Flow().NoAndroidBack = false;
  driver->Back();
  EXPECT_TRUE(driver->Closed());
}

}  // namespace
}  // namespace quillet
