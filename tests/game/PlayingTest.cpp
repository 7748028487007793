/*
 * Plays two levels by pointer in each of four languages, and checks that the language, the level
 * reached and the words already found survive a restart, and that the level can still be won after
 * the window turns wide.
 */
#include "DovrinLocalization/Localization.h"
#include "support/FlowTest.h"

namespace quillet {
namespace {

class PlayingTest : public FlowTest, public testing::WithParamInterface<Language> {};

TEST_P(PlayingTest, LevelsAreWonByPointerAcrossARestartAndATurnOfTheWindow) {
  StartAtLevel(3, [](Profile& profile) { profile.Settings.ChosenLanguage = GetParam(); });
  ASSERT_EQ(Localization::SelectedLanguage(), GetParam());
  TraceAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  Wait(1.6);
  Shot("win-" + Localization::SelectedCode());

  ASSERT_EQ(ReachLevel(), 4);
  driver->Trace(Session().Words()[0].FullWord());
  // Taken before the restart, and checked to be below the full count of words: if the trace had
  // found nothing, the comparison after the restart would pass even with no progress saved.
  const int remaining = Session().WordsRemaining();
  EXPECT_LT(remaining, std::ssize(Session().Words()));
  Restart();
  ASSERT_EQ(ReachLevel(), 4);
  EXPECT_EQ(Session().WordsRemaining(), remaining);

  driver->Resize({1280, 720});
  Wait(1);
  TraceAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  Wait(1.6);
  Shot("win-wide-" + Localization::SelectedCode());
  EXPECT_EQ(ReachLevel(), 5);
}

INSTANTIATE_TEST_SUITE_P(, PlayingTest,
                         testing::Values(Language::English, Language::Spanish, Language::French,
                                         Language::German),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace quillet
