// The wand's clue bubble over the shipped levels, in each language, in portrait and landscape: the
// first ones, whose grids are the smallest, and then every tenth, so that it runs in seconds.
#include <fmt/core.h>

#include "DovrinLocalization/Localization.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "support/LevelTest.h"

namespace quillet {
namespace {

constexpr int kLevels = 1000;
constexpr int kEveryLevelUpTo = 20;
constexpr int kStride = 10;
constexpr int kShowFrames = 20;  // the bubble grows for 0.3 s

class ClueBubbleTest : public LevelTest, public testing::WithParamInterface<Language> {
 protected:
  // What is wrong with the bubble of each word of the level on the screen.
  std::vector<std::string> Faults(int level) {
    std::vector<std::string> faults;
    for (const WordData& word : Session().Words()) {
      if (!UIDescriptionPanel::Initialize(word.WordID(), /*tooltip=*/true)) continue;
      Frames(kShowFrames);
      for (const std::string& fault : BubbleFaults()) {
        faults.push_back(fmt::format("level {} at {}x{}: the bubble of {} {}", level,
                                     Screen::Width(), Screen::Height(), word.FullWord(), fault));
      }
    }
    UIDescriptionPanel::i()->Close();
    return faults;
  }
};

TEST_P(ClueBubbleTest, TheBubbleKeepsToTheBoardAndClearOfItsWordAndTheControls) {
  std::vector<std::string> faults;
  for (int level = 1; level <= kLevels; level += level < kEveryLevelUpTo ? 1 : kStride) {
    StartAtLevel(level, [](Profile& profile) { profile.Settings.ChosenLanguage = GetParam(); });
    for (Vec2 size : {Vec2{540, 1080}, Vec2{1920, 1080}}) {
      driver->Resize(size);
      Wait(1);
      for (std::string& fault : Faults(level)) faults.push_back(std::move(fault));
    }
    Quit();
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// Whether a bubble of `bubble`'s size could stand on the board clear of every cell, with a tail
// from the middle of a side of one of `word`'s cells that crosses no cell either: tried every few
// pixels, with tails of up to six times the shortest, on screen pixels. `unit` is the shortest
// tail's length, which is also the tail's width.
bool ClearSpotExists(const Rect& bubble, float unit, const Rect& board,
                     const std::vector<Rect>& word, const std::vector<Rect>& others) {
  constexpr float kStep = 6;
  const float gap = unit / 9, clearance = unit * 1.2f;
  // Clear of each cell by a gap, as a bubble that fills the space between two rows keeps.
  const auto clear = [&](const Rect& rect) {
    const auto hits = [&rect, gap](const Rect& cell) {
      const Rect around{cell.x - gap, cell.y - gap, cell.width + 2 * gap, cell.height + 2 * gap};
      return !rect.Intersection(around).Empty();
    };
    return std::ranges::none_of(word, hits) && std::ranges::none_of(others, hits);
  };
  for (const Rect& cell : word) {
    for (float reach = unit; reach <= 6 * unit; reach += kStep) {
      for (int side = 0; side < 4; ++side) {
        const bool across = side < 2;
        const float length = across ? bubble.width : bubble.height;
        const float at = across ? cell.Centre().x : cell.Centre().y;
        for (float start = at + clearance - length; start <= at - clearance; start += kStep) {
          Rect spot, tail;
          switch (side) {
            case 0:  // above
              tail = {at - unit / 2, cell.Max().y + gap, unit, reach};
              spot = {start, tail.Max().y, bubble.width, bubble.height};
              break;
            case 1:  // below
              tail = {at - unit / 2, cell.y - gap - reach, unit, reach};
              spot = {start, tail.y - bubble.height, bubble.width, bubble.height};
              break;
            case 2:  // left
              tail = {cell.x - gap - reach, at - unit / 2, reach, unit};
              spot = {tail.x - bubble.width, start, bubble.width, bubble.height};
              break;
            default:  // right
              tail = {cell.Max().x + gap, at - unit / 2, reach, unit};
              spot = {tail.Max().x, start, bubble.width, bubble.height};
              break;
          }
          if (spot.Intersection(board) == spot && clear(spot) && clear(tail)) return true;
        }
      }
    }
  }
  return false;
}

// On the densest grids, those of nine words or more, 22 bubbles in the four languages covered a
// cell of another word, though room was left for them a little farther from their words.
TEST_P(ClueBubbleTest, OnTheDensestGridsTheBubbleCoversNoOtherWordWhereItNeedNot) {
  constexpr size_t kDenseWords = 9;
  StartAtLevel(1, [](Profile& profile) { profile.Settings.ChosenLanguage = GetParam(); });
  std::vector<int> dense;
  for (int level = 1; level <= DBReader::GetMaxLevel(); ++level) {
    const auto parameters = DBReader::GetLevelParameters(level);
    if (parameters && parameters->WordsToFind().size() >= kDenseWords) dense.push_back(level);
  }
  Quit();
  ASSERT_GT(dense.size(), 100u);
  std::vector<std::string> faults;
  for (const int level : dense) {
    StartAtLevel(level, [](Profile& profile) { profile.Settings.ChosenLanguage = GetParam(); });
    for (Vec2 size : {Vec2{540, 1080}, Vec2{1920, 1080}}) {
      driver->Resize(size);
      Wait(1);
      for (const WordData& word : Session().Words()) {
        if (!UIDescriptionPanel::Initialize(word.WordID(), /*tooltip=*/true)) continue;
        Frames(kShowFrames);
        const UIDescriptionPanel& panel = *UIDescriptionPanel::i();
        const auto& own = *panel.gridController->GetWordUILetters(word.WordID());
        std::vector<Rect> mine, others;
        const Node* board = &panel.gridController->node();
        while (board && board->Name() != "Board") board = board->Parent();
        ASSERT_NE(board, nullptr);
        for (const Ref<UILetter>& cell : FindComponents<UILetter>()) {
          if (!cell->node().ActiveInHierarchy()) continue;
          const bool itsOwn = std::ranges::any_of(
              own, [&cell](const Ref<UILetter>& letter) { return letter.Get() == cell.Get(); });
          (itsOwn ? mine : others).push_back(Stage::ScreenRect(cell->node()));
        }
        const Rect bubble = Stage::ScreenRect(*panel.topBubbleRT);
        const auto covered = std::ranges::count_if(
            others, [&bubble](const Rect& cell) { return !bubble.Intersection(cell).Empty(); });
        if (covered == 0) continue;
        // The tail's shortest length, and its width: 36 of the bubble's own units.
        const float unit = 36 * bubble.width / panel.topBubbleRT->Size().x;
        const Rect edges = Stage::ScreenRect(*board);
        const Rect room{edges.x + unit, edges.y + unit, edges.width - 2 * unit,
                        edges.height - 2 * unit};
        if (ClearSpotExists(bubble, unit, room, mine, others)) {
          faults.push_back(fmt::format("level {} at {}x{}: the bubble of {} covers {} cells", level,
                                       size.x, size.y, word.FullWord(), covered));
        }
      }
      UIDescriptionPanel::i()->Close();
    }
    Quit();
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ClueBubbleTest,
                         testing::Values(Language::English, Language::Spanish, Language::French,
                                         Language::German),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace quillet
