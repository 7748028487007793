// The wand's clue bubble over the shipped levels, in each language, in portrait and landscape: the
// first ones, whose grids are the smallest, and then every tenth, so that it runs in seconds.
#include <fmt/core.h>

#include "DovrinLocalization/Localization.h"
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

INSTANTIATE_TEST_SUITE_P(, ClueBubbleTest,
                         testing::Values(Language::English, Language::Spanish, Language::French,
                                         Language::German),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace quillet
