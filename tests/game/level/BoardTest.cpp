/*
 * Plays the level screen by pointer and checks what the board then shows: the trace and its line,
 * the flight of found words, the shuffle, the grid, the word list and the clue panel. The tests
 * open a level with PlayLevel, act through the driver and let frames or seconds pass before they
 * look, because many effects are animated. Window sizes are changed in the middle of a level,
 * since the layout has to follow them.
 */
#include <fmt/core.h>

#include "game/generator/CrosserManager.h"
#include "game/level/board/MotivationalWords.h"
#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/board/UIWordsPanelController.h"
#include "game/level/wheel/SingleLetter.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "screens/level/LevelScene.h"
#include "support/LevelTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::Not;

// The stroke test runs at all of these, the grid test at the first four.
constexpr Vec2 kSizes[] = {{360, 780}, {540, 1080}, {768, 1024}, {1920, 1080}, {3840, 2160}};

class BoardTest : public LevelTest {
 protected:
  static std::string WheelOrder() { return SingleLetter::Spell(FindComponents<SingleLetter>()); }
  // The trace is static state shared by all letters, so it does not vanish with a board and has to
  // be cleared when a scene ends.
  static std::string Traced() { return SingleLetter::Spell(*SingleLetter::clickedLetters); }
  static bool Praising() {
    return FindComponent<MotivationalWords>()->animator->node().ActiveSelf();
  }
};

TEST_F(BoardTest, AStraightStrokeBetweenTwoOfSevenLettersPicksNoThirdAtAnySize) {
  PlayLevel(kFullestLevel);
  const auto letters = FindComponents<SingleLetter>();
  ASSERT_EQ(letters.size(), 7);
  for (Vec2 size : kSizes) {
    driver->Resize(size);
    Wait(0.1);
    for (size_t to = 1; to < letters.size(); ++to) {
      driver->Press(PixelOf(letters[0]->node()));
      // The pointer goes straight to its target, so a letter picked up on the way would stand as
      // an extra one in the trace. The trace is read while the pointer is still down, and the
      // release then makes room for the next pair.
      driver->Move(PixelOf(letters[to]->node()));
      EXPECT_EQ(Traced(), letters[0]->myChar + letters[to]->myChar) << size.x;
      driver->Release();
    }
  }
}

TEST_F(BoardTest, TheLineReachesThePointerInTheSameFrameAndATraceOnlyGrows) {
  PlayLevel(3);
  const auto letters = FindComponents<SingleLetter>();
  driver->Press(PixelOf(letters[0]->node()));
  driver->Move(PixelOf(letters[1]->node()));
  // Going back over the first letter must not take the second out again, so both are still
  // expected in the text at the end.
  driver->Move(PixelOf(letters[0]->node()));
  driver->Move({270, 850});
  const Polyline& line = *FindComponent<Polyline>();
  // The pointer's y counts down from the top and the screen's y up from the bottom, so 850 becomes
  // 230 in a window 1080 high.
  EXPECT_LT(Distance(Stage::LocalToScreen(line.node())(line.Points().back()), {270, 1080 - 850}),
            0.1f);
  EXPECT_THAT(Texts(), Contains(letters[0]->myChar + letters[1]->myChar));
}

TEST_F(BoardTest, APopUpOrANewSceneEndsATrace) {
  PlayLevel(3);
  driver->Press(PixelOf(FindComponent<SingleLetter>()->node()));
  // The pointer is still down here, so it is the pop-up and not a release that has to end the
  // trace.
  PopUp::ShowAdvancedPopUp("HiddenWordsPopUp");
  Frames(1);
  EXPECT_EQ(Traced(), "");
  Wait(1);
  Tap("Close");
  Wait(1);

  driver->Press(PixelOf(FindComponent<SingleLetter>()->node()));
  Scenes::Load(GameFlow::kMenuScene);
  Frames(1);
  EXPECT_FALSE(SingleLetter::draggin);
  EXPECT_TRUE(SingleLetter::clickedLetters->empty());
}

TEST_F(BoardTest, AFoundWordFliesToItsCellsAndOnlyTheFirstOfThreeIsPraised) {
  PlayLevel(kFullestLevel);
  const auto words = Session().Words();
  driver->Trace(words[1].FullWord());
  // The cells must stay blank while the letters are still on their way; they are counted again
  // after the flight.
  EXPECT_EQ(ShownLetters(), 0);
  Wait(1.2);
  EXPECT_EQ(ShownLetters(), words[1].Letters().size());
  EXPECT_TRUE(Praising());

  // Word 1 opened a group of three, so words 2 and 3 pass without praise and word 4 opens the next
  // group. Word 0 comes fifth and is praised outside that count.
  for (const auto& [word, praised] : {std::pair{2, false}, {3, false}, {4, true}, {0, true}}) {
    // Gives the praise before time to end, or it could be taken for praise of the new word.
    Wait(1);
    driver->Trace(words[word].FullWord());
    Wait(0.7);
    EXPECT_EQ(Praising(), praised) << word;
  }
}

TEST_F(BoardTest, AShuffleReordersTheWheelAloneAndTakesNoTraceMeanwhile) {
  PlayLevel(kFullestLevel);
  const std::string before = WheelOrder();
  Tap("Shuffle");
  EXPECT_FALSE(Driver::Playable());
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_NE(WheelOrder(), before);
  EXPECT_TRUE(std::ranges::is_permutation(WheelOrder(), before));
  // The session still holds the old order, so the shuffle has changed the wheel's letters alone.
  EXPECT_EQ(Session().MainWord_Shuffled, before);
}

// A new board's letters spiral out from the wheel's middle, and none can be read until it stands
// near its own place: seen on their way, bunched or turned, they read as words of their own, such
// as "S H / I T" on a wheel whose word was a different one.
TEST_F(BoardTest, ANewWheelsLettersStayUnseenUntilTheyNearTheirPlaces) {
  PlayLevel(kFullestLevel);
  Scenes::Load(GameFlow::kGameScene);
  // The old board can still be playable just after the load, and the sampling loop below would
  // then stop before its first frame.
  ASSERT_TRUE(WaitUntil([] { return !Driver::Playable(); }));
  struct Sample {
    // Letters of the old board can be sampled too, and their references are empty once that board
    // is gone, hence the test before use.
    Ref<SingleLetter> letter;
    Vec2 at;
    float alpha = 0;
  };
  std::vector<Sample> samples;
  // The limit of 600 frames lets a board that never becomes playable fail the assertion below
  // instead of looping for ever.
  for (int frame = 0; frame < 10 * 60 && !Driver::Playable(); ++frame) {
    Frames();
    for (const Ref<SingleLetter>& letter : FindComponents<SingleLetter>()) {
      if (!letter->node().ActiveInHierarchy()) continue;
      samples.push_back({letter, letter->node().AnchoredPosition(), letter->myCG->Alpha()});
    }
  }
  ASSERT_TRUE(Driver::Playable());
  int onTheirWay = 0;
  for (const Sample& sample : samples) {
    if (!sample.letter) continue;  // the board before
    // A letter's place is known only once it has come to rest, so positions are recorded first and
    // judged here.
    const Vec2 place = sample.letter->node().AnchoredPosition();
    const float away = (sample.at - place).Length();
    if (away < 1) continue;
    ++onTheirWay;
    // Faint, or within a quarter of the radius: a third of the way to the next of seven letters.
    if (sample.alpha > 0.2f) {
      EXPECT_LE(away, place.Length() / 4)
          << sample.letter->myChar << " drawn at " << sample.alpha << ", away from its place";
    }
  }
  // Requires more than 35 samples of letters away from their places; with none, the check above
  // would pass without having tested anything.
  EXPECT_GT(onTheirWay, 7 * 5) << "the letters spread out";
}

TEST_F(BoardTest, TheGridStaysInsideItsPanelAtEverySize) {
  PlayLevel(kFullestLevel);
  for (Vec2 size : std::span(kSizes).first(4)) {
    driver->Resize(size);
    Wait(0.1);
    const Rect panel = Stage::ScreenRect(FindComponent<UIGridPanelController>()->node());
    for (const auto& cell : FindComponents<UILetter>()) {
      const Rect rect = Stage::ScreenRect(cell->node());
      // For a square cell wholly inside the panel, the width and height of the overlap add up to
      // twice its side. A cell of 40 that sticks out by 5 gives 75 instead of 80.
      EXPECT_NEAR(rect.Intersection(panel).width + rect.Intersection(panel).height, 2 * rect.width,
                  0.1);
    }
    EXPECT_LE(Shot(fmt::format("fullest-{}", size.x)), 25);
  }
}

// The crossword of a level is made before its scene shows, for the panel that was last on the
// screen. A window turned during a level must count, or the next grid has the old shape.
TEST_F(BoardTest, TheNextCrosswordSuitsThePanelOfAWindowTurnedDuringTheLevel) {
  using Tarnwick::CrossAlgorithm::CrosserManager;
  PlayLevel(3);
  driver->Resize({1920, 1080});
  Wait(0.1);
  // Taken while the turned panel is on the screen. The panel of level 4, read after its crossword
  // was made, has to give nearly the same value, or the grid was shaped for another panel.
  const float turned = CrosserManager::CalculateScreenCoeficient();
  TraceAllWords();
  ASSERT_EQ(ReachLevel(), 4);
  const float laidOutWide = CrosserManager::CalculateScreenCoeficient();
  EXPECT_NEAR(turned, laidOutWide, 0.01f);
}

TEST_F(BoardTest, ALevelCanBeWonOnAPanelOfNoSize) {
  PlayLevel(3);
  FindComponent<UIGridPanelController>()->node().At(kCentre).Sized({0, 0});
  Frames(2);
  // Makes sure that the scale really is 0, so that the win below is reached in the case meant
  // here.
  ASSERT_EQ(*UIGridPanelController::CurrentScale, 0);
  TraceAllWords();
  Shot("no-panel");
  EXPECT_EQ(ReachLevel(), 4);
}

TEST_F(BoardTest, TheWordListPlaysLikeTheGridAndShowsAClueOnTheFullPanel) {
  PlayLevel(60);
  // The new builder has to be registered before the scene is loaded again, as it is the load that
  // builds the board in its word-list form.
  Scenes::Register(GameFlow::kGameScene,
                   [](Node& scene) { BuildLevelScene(scene, BoardForm::kWordList); });
  Scenes::Load(GameFlow::kGameScene);
  Wait(1);
  ASSERT_TRUE(WaitUntilPlayable());
  const auto words = Session().Words();
  EXPECT_EQ(FindComponents<UIWord>().size(), words.size());

  driver->Trace(words.back().FullWord());
  Wait(2);
  for (const auto& cell : FindComponents<UIWord>().back()->myLetters)
    EXPECT_EQ(cell->myText->GetText(), cell->MyData.Value());
  Shot("word-list");

  // No word has the id -1, so the panel must refuse to open, while id 0 opens it with the first
  // word's clue.
  EXPECT_FALSE(UIDescriptionPanel::Initialize(-1, /*tooltip=*/false));
  ASSERT_TRUE(UIDescriptionPanel::Initialize(0, /*tooltip=*/false));
  Wait(1);
  EXPECT_THAT(Texts(), Contains(ClueOf(words.front())));
  Shot("clue-panel");
  Tap("CloseClue");
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains(ClueOf(words.front()))));
}

}  // namespace
}  // namespace quillet
