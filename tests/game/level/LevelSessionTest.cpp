/*
 * Drives the state of one level directly and judges it by the events it raises and the states of
 * its letters. The fixture turns the word events into short texts in heard, while each hint's
 * closing callback waits in animations until a test runs it. That split separates what a hint
 * changes at once from what it changes when its animation ends. Resume passes the session through
 * a save, so the same checks also cover what a reloaded level remembers.
 */
#include "game/level/LevelSession.h"

#include <fmt/core.h>

#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "support/PuzzleTest.h"

namespace quillet {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// The ID matters to the test of free first letters, which lists level 9 by number.
LevelParameters LevelOf(Texts words) { return {{.ID = 9}, {1, std::move(words)}}; }

class LevelSessionTest : public PuzzleTest {
 protected:
  LevelSessionTest() {
    Scenes::Persistent().AddChild("Flow").Add<GameFlow>().SetProfile(profile);
    GEvent_Data_WordIsCorrect::RegisterListener([this](const GEvent_Data_WordIsCorrect& found) {
      heard.push_back((found.isLastWord ? "last " : "found ") + found.correctWord->FullWord());
    });
    GEVent_Data_WordIsWrong::RegisterListener([this](const GEVent_Data_WordIsWrong& wrong) {
      heard.push_back((wrong.isRepeated ? "repeated " : "wrong ") + wrong.wrongWord);
    });
    GEvent_Data_WordIsHidden::RegisterListener([this](const GEvent_Data_WordIsHidden& hidden) {
      heard.push_back((hidden.isRepeated ? "old bonus " : "bonus ") + hidden.word);
    });
    // The callback and the index are copied out, because the event is only a reference and the
    // action runs after the listener has returned.
    GEvent_Data_HintGiven::RegisterListener([this](const GEvent_Data_HintGiven& hint) {
      animations.push_back([shown = hint.callback, index = hint.index] { shown(index); });
    });
  }

  void Start(Texts words) {
    session = std::make_shared<LevelSession>();
    ASSERT_TRUE(session->StartSession(LevelOf(std::move(words)), 0, 0, false));
  }
  // The loaded session replaces the old one, so a test that wants to compare the two must keep its
  // own pointer to the first.
  void Resume() {
    session->Save();
    session = std::make_shared<LevelSession>()->Load();
  }
  void Trace(const Texts& words) {
    for (const std::string& word : words) session->CheckWord(word, *profile);
  }
  // A character for each letter's state: hidden ".", hinted "h", found "F", coin "$".
  std::string States(const std::string& word) const {
    // The state's number picks the character, so reordering the states would change what each test
    // reads. The number 3 has no meaning in these tests and would show as "?".
    std::string states;
    for (const LetterData& letter : session->FindDataWord(word)->Letters()) {
      states += ".hF?$"[static_cast<int>(letter.State())];
    }
    return states;
  }

  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  std::shared_ptr<LevelSession> session = std::make_shared<LevelSession>();
  Texts heard;
  std::vector<Action> animations;
};

TEST_F(LevelSessionTest, TheWordListAndTheWheelComeFromTheLevelsWords) {
  Texts order;
  for (const WordData& word : LevelSession::CreateWords(LevelOf({"PERRO", "ASA", "PERA", "RÍO"}))) {
    order.push_back(fmt::format("{}{}", word.WordID(), word.FullWord()));
  }
  // IDs follow the finished list and not the order given: PERA is the third word passed in but
  // comes out last, with ID 3.
  EXPECT_THAT(order, ElementsAre("0PERRO", "1ASA", "2RÍO", "3PERA"));
  // The list stops at 13 words, and repeated words are not dropped from it.
  EXPECT_THAT(LevelSession::CreateWords(LevelOf(Texts(16, "SOL"))), SizeIs(13));
  // Each letter comes as often as the word that needs it most: two O for OSO, one S and one L. The
  // accented Ó counts as a letter of its own.
  EXPECT_THAT(Unicode::Characters(LevelSession::GetALlLettersShuffled({"SÓL", "OSO", "LOS"})),
              UnorderedElementsAre("S", "Ó", "L", "O", "O"));
}

TEST_F(LevelSessionTest, TracesAreJudged) {
  resourceFolder.Write("levels/en/words.tsv", "MANO\nMINA\nAMO\n");
  GamePlay().HIDDEN_WORD_MIN_LENGTH = 4;
  Start({"CAMIÓN", "CAN"});
  session->hiddenWordsReclaimed = {"MINA"};
  EXPECT_EQ(session->MainWord, "CAMION");

  // CAMION without its accent finds CAMIÓN. MINA is an old bonus at its first trace because it was
  // already reclaimed, AMO is in the list but has three letters where four are needed, and NOMA is
  // not in the list.
  Trace({"CAMION", "CAMIÓN", "MANO", "MANO", "MINA", "AMO", "NOMA"});
  EXPECT_EQ(session->WordsRemaining(), 1);
  // CAN was not traced yet, but the one cell it shares with CAMIÓN is already found.
  EXPECT_THAT(States("CAN"), Contains('F').Times(1));
  EXPECT_THAT(profile->HiddenSet, ElementsAre("MANO"));
  // The last word makes the owner let go of the session.
  GEvent_Data_WordIsCorrect::RegisterListener([this] { session.reset(); });
  // CheckWord must get to its end although the listener drops the session while it runs. No word
  // may follow CAN here, as the next turn of the loop would find session empty.
  Trace({"CAN"});
  EXPECT_THAT(heard, ElementsAre("found CAMIÓN", "repeated CAMIÓN", "bonus MANO", "old bonus MANO",
                                 "old bonus MINA", "wrong AMO", "wrong NOMA", "last CAN"));
}

TEST_F(LevelSessionTest, HintsGoFromFirstLettersOnAndCompleteAWordOnceItIsShown) {
  Start({"ABCD", "DEF"});
  for (int i = 0; i < 4; ++i) session->GiveHint(HintTypes::kHint);
  // Four hints give five "h", because the D that ends ABCD and starts DEF is a single cell: A, B,
  // D and E are the cells shown.
  EXPECT_EQ(States("ABCD"), "hh.h");
  EXPECT_EQ(States("DEF"), "hh.");

  session->GiveHint(HintTypes::kBullseye);
  session->GiveHint(HintTypes::kBullseye, *session->LetterWithID({1, 2}));
  // A bullseye with no letter to aim at raises no hint event, so six calls leave five animations.
  ASSERT_THAT(animations, SizeIs(5));
  // The last letter of DEF is already hinted, but the word counts as found only when that letter's
  // animation ends.
  EXPECT_THAT(heard, IsEmpty());
  animations.back()();
  EXPECT_THAT(heard, ElementsAre("found DEF"));
  // Finding DEF also turns the shared D to found within ABCD.
  EXPECT_EQ(States("ABCD"), "hh.F");
}

TEST_F(LevelSessionTest, ARocketInAResumedLevelTakesEachCellOnceAndItsLastLetterCompletesWords) {
  RemoteConfigManager::ProgressionSettings().ROCKET_AMOUNT_HINT = 7;
  Start({"ABCDEFG", "AXY"});
  Resume();
  session->GiveHint(HintTypes::kRocket);
  // Seven hints go to seven different cells: A to E here, then X and Y. If the resumed level took
  // the shared A for two cells, one hint would be lost on it.
  EXPECT_EQ(States("ABCDEFG"), "hhhhh..");
  ASSERT_THAT(animations, SizeIs(7));
  for (const Action& shown : animations) {
    // Checked before each callback, so that the word may be found only by the seventh and not by
    // an earlier one.
    EXPECT_THAT(heard, IsEmpty());
    shown();
  }
  EXPECT_THAT(heard, ElementsAre("found AXY"));
}

TEST_F(LevelSessionTest, BeesComeOnceAndNeverGiveAWordAway) {
  GamePlay().BEES_USED_AT_START = 3;
  Start({"ABCD", "DEF", "FGH"});
  session->ThisLevelStreak = {{.Amount = 5, .Currency_Key = "Bees"}};
  // A, B and C are shown, which leaves D as the only hidden letter of ABCD. A bee on D, the first
  // letter of DEF, would give ABCD away.
  session->GiveHint(HintTypes::kBullseye, *session->LetterWithID({0, 1}));
  session->GiveHint(HintTypes::kBullseye, *session->LetterWithID({0, 2}));
  session->GiveHint(HintTypes::kBullseye, *session->LetterWithID({0, 0}));
  std::vector<IntVector> landed;
  GEvent_Data_BeesTaken::RegisterListener(
      [&](const GEvent_Data_BeesTaken& bees) { landed = bees.AffectedLettersID; });

  EXPECT_EQ(session->AmountOfWordsAceptingBees(), 1);
  EXPECT_EQ(session->StartingBees(3), 1);
  // Three bees are asked for but one lands, on the F of FGH. DEF ends in the same cell and so
  // reads "..h", while FGH reads "h$$".
  EXPECT_THAT(landed, ElementsAre(IntVector{2, 0}));
  EXPECT_EQ(States("DEF") + States("FGH"), "..hh$$");
}

TEST_F(LevelSessionTest, AListedLevelStartsWithFreeFirstLetters) {
  GamePlay().INIHINTS_LEVELS_EN = "3,x,9";
  // 70 percent of three words is 2.1, which gives two free letters. The "x" in the list of levels
  // does not keep the 9 after it from being read.
  GamePlay().INIHINTS_PERC = 70;
  Start({"ABCD", "XYB", "VWD"});
  // A, X and V each stand in one word only, so a free letter adds exactly one "h" to the joined
  // text.
  EXPECT_THAT(States("ABCD") + States("XYB") + States("VWD"), Contains('h').Times(2));
  EXPECT_EQ(session->AmountOfWordsWithBees, -1);
}

TEST_F(LevelSessionTest, TheWandKeepsItsOrderAfterAResumeAndSkipsFoundWords) {
  const Texts words{"STREAM", "MAST", "REST", "TEAM"};
  Start(words);
  session->ResolveWandActive();
  EXPECT_TRUE(session->wandActiveForThisSession);
  std::vector<int> order;
  while (order.size() < 4) order.push_back(session->Wand_Consume_WordID());
  EXPECT_THAT(order, UnorderedElementsAre(0, 1, 2, 3));

  Resume();
  // Uses word IDs as positions in words, which holds only while the level keeps these four in the
  // order given.
  Trace({words[order[1]], words[order[3]]});
  // With two words found, the turns go to the first and third of the saved order and then start
  // again from the first.
  for (int turn : {0, 2, 0}) EXPECT_EQ(session->Wand_Consume_WordID(), order[turn]);
  Trace(words);
  EXPECT_EQ(session->Wand_Consume_WordID(), -1);
}

TEST_F(LevelSessionTest, ASavedSessionComesBackAsItWas) {
  // Saves a session that was never started; loading it must give one that is neither playable nor
  // won.
  Resume();
  EXPECT_FALSE(session->IsPlayable());
  EXPECT_FALSE(session->PlayerWon());

  Start({"STREAM", "MAST", "TEAM"});
  Trace({"MAST"});
  const auto played = session;
  // Lets the clock move on, so a start time taken anew while loading would differ from the saved
  // one.
  Wait(1);
  Resume();
  ASSERT_NE(session, played);
  EXPECT_TRUE(session->IsPlayable());
  EXPECT_EQ(session->LevelStarted, played->LevelStarted);
  EXPECT_EQ(session->AsJson(), played->AsJson());
  // Pins the names and the order of the saved keys. A renamed key is not found in a save written
  // under the old name.
  EXPECT_EQ(Strings::Join(session->AsJson().Keys(), " "),
            "Save_Time_Binary Saveable FirstSave NewSession RatePopUpOnThisLevel FinishedSession "
            "_Parameters LastLevelOnTile _playerCannotWin _coinsGained _powerGained _level _tile "
            "_sessionStarted_binary _sessionFinished_binary HintsTaken MainWord MainWord_Shuffled "
            "IsGameSceneStarted _Words isChestRegister hasChest chestNotificationActive "
            "hiddenWordsReclaimed StartBeesLaunched _gridSize _grid AmountOfWordsWithBees "
            "wandOrderHintSeed wandOrderIntCurrentIndex wandActiveForThisSession ThisLevelStreak "
            "StreakChecked");

  const LevelSession copy(*session);
  EXPECT_EQ(copy.Parameters().WordsToFind(), played->Parameters().WordsToFind());
  EXPECT_EQ(copy.WordsRemaining(), -1);
}

TEST_F(LevelSessionTest, ACopyKeepsTheGainsButNotThePuzzle) {
  Start({"STREAM", "MAST", "TEAM"});
  std::vector<int> changes;
  session->OnCoinsGainedChanged.Add([&](int coins) { changes.push_back(coins); });
  for (int coins : {5, 5, 7}) session->SetCoinsGained(coins);
  // The second 5 changes nothing and so raises no event.
  EXPECT_THAT(changes, ElementsAre(5, 7));

  session->SetPlayerCannotWin(true);
  const LevelSession copy(*session);
  EXPECT_EQ(copy.CoinsGained(), 7);
  EXPECT_EQ(copy.Parameters().WordsToFind().size(), 3);
  // Without a puzzle the count is -1, which keeps it apart from 0, a level with all its words
  // found.
  EXPECT_EQ(copy.WordsRemaining(), -1);
  EXPECT_EQ(copy.Beated(), 0);
  EXPECT_TRUE(copy.PlayerWon());
}

TEST_F(LevelSessionTest, ASessionThatMakesNoSenseIsNotPlayable) {
  Start({"ABCD", "DEF"});
  const std::string saved = session->AsJson().Dump();
  // Each pair damages the saved text in one place. Extra digits or a minus sign work whatever the
  // true width is; {1, 3} points to a fourth letter of DEF, which has three; word 7 does not
  // exist; and ID 0 would belong to two words. A pair whose first text no longer occurred would
  // damage nothing, and its expectation would fail.
  const std::pair<std::string, std::string> damages[] = {
      {R"("_gridSize":{"X":)", R"("_gridSize":{"X":99999)"},
      {R"("_gridSize":{"X":)", R"("_gridSize":{"X":-)"},
      {R"({"X":1,"Y":2}])", R"({"X":1,"Y":3}])"},
      {R"("letterID":[{"X":1)", R"("letterID":[{"X":7)"},
      {R"("_gridPosition":{"X":0)", R"("_gridPosition":{"X":-1)"},
      {R"("_State":0)", R"("_State":9)"},
      {R"("_wordID":1)", R"("_wordID":0)"},
      {R"("_Letters")", R"("other")"},
      {R"("MainWord_Shuffled")", R"("other")"},
  };
  for (const auto& [sound, damaged] : damages) {
    LevelSession loaded;
    ParseRecord(Strings::Replace(saved, sound, damaged), loaded);
    EXPECT_FALSE(loaded.IsPlayable()) << damaged;
  }
}

TEST_F(LevelSessionTest, ALevelWithoutAUsablePuzzleBorrowsOneAndKeepsItsNumber) {
  resourceFolder.Write("levels/en/levels.tsv", "1\tCAT,ACT\n2\tCAT,DOG\n");
  SetRemoteText("LEVEL_ORDER_EN_1", "1,2,3");
  // Level 0 and level 50 are outside the order, 2 has words with no letter in common to cross at,
  // and 3 has no row. Each must end up with the words of level 1.
  for (int level : {0, 2, 3, 50}) {
    session = std::make_shared<LevelSession>();
    ASSERT_TRUE(session->StartSession(level, 4, 5, true));
    EXPECT_EQ(session->Parameters().ID, level);
    EXPECT_THAT(session->Parameters().WordsToFind(), ElementsAre("CAT", "ACT"));
    EXPECT_EQ(session->Tile(), 5);
  }
}

TEST_F(LevelSessionTest, StartingFailsWhenNoPuzzleIsUsable) {
  resourceFolder.Write("levels/en/levels.tsv", "1\tCAT,DOG\n");
  SetRemoteText("LEVEL_ORDER_EN_1", "1");
  EXPECT_FALSE(session->StartSession(1, 0, 0, false));
  EXPECT_THAT(ReportedErrors(), ElementsAre(EndsWith("PuzzleID for level: LevelID => 1")));
}

}  // namespace
}  // namespace quillet
