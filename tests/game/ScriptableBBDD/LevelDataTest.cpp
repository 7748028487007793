/*
 * Checks the level tables, the level order, the replay draws and the folding of accents on small
 * files, remote texts and awkward input. Many tests write a table or set a remote text, ask
 * DBReader or ReorderDic for the result and then compare the reported errors, so bad data has to
 * be both survived and named.
 */
#include <set>

#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/ScriptableBBDD/EndGameLevelList.h"
#include "game/ScriptableBBDD/LevelDataModules.h"
#include "game/ScriptableBBDD/RC_UseLevelsRC.h"
#include "game/ScriptableBBDD/ReorderDic.h"
#include "support/PuzzleTest.h"

namespace quillet {
namespace {

using namespace testing;

using LevelDataTest = PuzzleTest;

TEST_F(LevelDataTest, ABadRowIsReportedAndCostsThatRowAlone) {
  // The carriage return must not end up in the clue, which is expected as "It purrs" alone. ACT
  // has no clue and is kept with an empty list, while row 3, with no word, and row 4, with a field
  // too many, are refused.
  resourceFolder.Write("levels/en/words.tsv", "CAT\tIt purrs\r\nACT\n\tno word\nTAC\ta\tb\n");
  // Row 3 repeats id 1, and the order CAT, ACT of the first row stays in force. Row 5 is accepted
  // as a row, but its single word fails once puzzle 3 is asked for. Row 6 has no words at all, so
  // id 4 is missing from the table.
  resourceFolder.Write("levels/en/levels.tsv",
                       "1\tCAT,ACT\nx\tCAT,ACT\n1\tACT,CAT\n2\tACT|CAT\n3\tCAT\n4\n");
  EXPECT_THAT(DBReader::GetPuzzleParameters(1).value().WordsToFind(), ElementsAre("CAT", "ACT"));
  EXPECT_THAT(DBReader::GetPuzzleParameters(2).value().WordsToFind(), ElementsAre("ACT", "CAT"));
  EXPECT_FALSE(DBReader::GetPuzzleParameters(3));
  EXPECT_FALSE(DBReader::GetPuzzleParameters(4));
  EXPECT_THAT(DBReader::GetDescriptions("CAT"), Pointee(ElementsAre("It purrs")));
  EXPECT_THAT(DBReader::GetDescriptions("ACT"), Pointee(IsEmpty()));
  EXPECT_EQ(DBReader::GetDescriptions("TAC"), nullptr);
  // The order counts too: both malformed level rows are reported before the repeated id, though
  // that stands on row 3, between them.
  EXPECT_THAT(ReportedErrors(),
              ElementsAre(HasSubstr("levels/en/levels.tsv:2:"), HasSubstr("levels.tsv:6:"),
                          HasSubstr("ID de puzzle repetido: 1"), HasSubstr("words.tsv:3:"),
                          HasSubstr("words.tsv:4:"), "LevelParameters: Split went wrong",
                          "La Tabla: EN de parametros no tiene el id 4"));
}

// As a file given through the resources could have them: none of these levels could be won.
TEST_F(LevelDataTest, ARowThatCouldNotBeWonIsRefusedWithItsReason) {
  const std::pair<std::string, const char*> rows[] = {
      {std::string(1000, 'A') + ",AAA", "a word of 1000 letters"},
      {"CAT,ACT,CAT", "\"CAT\" stands twice"},
      {"CAT,C4T", "\"C4T\" holds \"4\""},
      {"CAT,A CT", "\"A CT\" holds \" \""},
      {"CAT,act", "\"act\" holds \"a\""},
  };
  // These three are anagrams of each other and make a valid row, so the check for repeated words
  // has to compare spelling, not letters.
  std::string file = "1\tTHREE,THERE,ETHER\n";
  int id = 1;
  for (const auto& [words, reason] : rows) file += fmt::format("{}\t{}\n", ++id, words);
  resourceFolder.Write("levels/en/levels.tsv", file);
  EXPECT_TRUE(DBReader::GetPuzzleParameters(1));
  const std::vector<std::string> errors = ReportedErrors();
  ASSERT_EQ(errors.size(), std::size(rows));
  for (size_t row = 0; row < std::size(rows); ++row) {
    EXPECT_THAT(errors[row], AllOf(HasSubstr(fmt::format("levels.tsv:{}: malformed row", row + 2)),
                                   HasSubstr(rows[row].second)));
  }
}

TEST_F(LevelDataTest, ABonusWordIsLongEnoughAndSpelledExactly) {
  Localization::ChangeLanguage(Language::Spanish);
  resourceFolder.Write("levels/es/words.tsv", "AÑO\nAÑOS\nRÍOS\n");
  // AÑO takes four bytes in UTF-8 but has three letters, so it fails a minimum of 4 only if
  // letters are counted. RIOS lacks its accent and años is in lower case, so neither matches a
  // listed word.
  GamePlay().HIDDEN_WORD_MIN_LENGTH = 4;
  EXPECT_TRUE(DBReader::IsHidden("AÑOS"));
  for (const char* word : {"AÑO", "RIOS", "años"}) EXPECT_FALSE(DBReader::IsHidden(word)) << word;

  Localization::ChangeLanguage(Language::Dutch);
  EXPECT_FALSE(DBReader::IsHidden("JAAR"));
  BBDDManager::Use(nullptr);
  EXPECT_FALSE(DBReader::GetPuzzleParameters(7));
  EXPECT_THAT(ReportedErrors(),
              ElementsAre("No existe la tabla de Idioma: DIC_NL Al intentar de Buscar Hidden: JAAR",
                          "No hay BBDD al intentar sacar Parametros de Puzzle 7"));
}

TEST_F(LevelDataTest, TheOrderFollowsTheRemoteTextsFromEachUpdateOn) {
  ReorderDicInitializer().Initialize({.Callback = [] {}});
  // The x, at index 2 counting from zero, is reported and skipped, which leaves three levels.
  // Level 2 then plays puzzle 7 but keeps 2 as its ID.
  SetRemoteText("LEVEL_ORDER_EN_1", "12,7,x,3");
  EXPECT_EQ(DBReader::GetMaxLevel(), 3);
  EXPECT_THAT(ReportedErrors(), ElementsAre(EndsWith("TryParse failed at: 2")));
  const LevelParameters second = DBReader::GetLevelParameters(2).value();
  EXPECT_EQ(second.ID, 2);
  EXPECT_EQ(second.WordsToFind(), DBReader::GetPuzzleParameters(7)->WordsToFind());

  SetRemoteText("LEVEL_ORDER_EN_2", "9");
  // The new text alone changes nothing. Level 4 appears once OnUpdated has fired, when the 9
  // follows the three entries of the first text.
  EXPECT_FALSE(DBReader::GetLevelParameters(4));
  RemoteConfigManager::OnUpdated->Fire(true);
  EXPECT_EQ(ReorderDic::GetPuzzle_ID(4, "EN"), 9);

  RemoteConfigManager::UseLevelsRC().languages = {{"FR", true}, {"RU", true}};
  // FR and IT, for which no order text is set here, give the level plus 30000, while RU gives 12,
  // the first entry of the English order.
  EXPECT_EQ(ReorderDic::GetPuzzle_ID(1, "FR"), 30001);
  EXPECT_EQ(ReorderDic::GetPuzzle_ID(23380, "IT"), 53380);
  EXPECT_EQ(ReorderDic::GetPuzzle_ID(1, "RU"), 12);
  EXPECT_EQ(ReorderDic::GetMaxLevel("DE"), 200);
}

TEST_F(LevelDataTest, ReplayLevelsDoNotRepeatUntilTheListIsUsedUp) {
  EndGameLevelList lists;
  for (const auto& [levels, drawn] : {std::pair{250, 250u}, {1000, 300u}}) {
    // The set starts afresh for each pass, so an id may come back in the second pass but not
    // within one. With 1000 levels the ids still end at 999.
    std::set<int> seen;
    for (size_t i = 0; i < drawn; ++i) seen.insert(lists.GetRandomID(levels, "EN"));
    EXPECT_THAT(seen, AllOf(SizeIs(drawn), Each(AllOf(Ge(1), Le(std::min(levels, 999))))));
    EXPECT_THAT(lists.dicLevel, ElementsAre(Field(&SingleEndgameList::LevelsAvalaible, IsEmpty())));
  }
  EXPECT_EQ(lists.GetRandomID(0, "ES"), 1);
  EXPECT_EQ(lists.GetRandomID_Nearby(0, "ES", 40, 15, 5), 1);
}

TEST_F(LevelDataTest, TheNearbySearchWidensUntilEveryLevelIsTaken) {
  EndGameLevelList lists;
  std::set<int> seen;
  const auto draw = [&](int times) {
    while (times-- > 0) seen.insert(lists.GetRandomID_Nearby(100, "EN", 40, 15, 5));
  };
  // Twenty draws have exactly twenty ids to take: 25 to 34 and 45 to 54. The lower ends, 40 - 15
  // and 40 + 5, are included, the upper ends 35 and 55 are not. The 80 draws after them must widen
  // the search to reach the other levels without a repeat.
  draw(20);
  EXPECT_THAT(seen, Each(AnyOf(AllOf(Ge(25), Le(34)), AllOf(Ge(45), Le(54)))));
  draw(80);
  EXPECT_THAT(seen, SizeIs(100));
}

TEST_F(LevelDataTest, AccentsFoldOnceAndTheTildeStays) {
  EXPECT_EQ(AccentsDictionary::GetWordWithoutAccents("ÑANDÚ ÇÀ ÖL"), "ÑANDU CA OL");
  // Á turns into AE, and that new E must not be folded again into I. Only the E of the input is,
  // so ÁE gives AEI and not AII.
  const AccentsSettings chained{{{"Á", "AE"}, {"E", "I"}}};
  AccentsDictionary::InitAccents(&chained);
  EXPECT_EQ(AccentsDictionary::GetWordWithoutAccents("ÁE"), "AEI");
}

}  // namespace
}  // namespace quillet
