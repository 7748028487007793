#pragma once

#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/board/UILetter.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "support/FlowTest.h"

namespace quillet {

// A level on the screen, for tests of what the player sees and touches there.
class LevelTest : public FlowTest {
 protected:
  static constexpr int kFullestLevel = 934;  // in English: seven letters and ten words

  void PlayLevel(int level, const std::function<void(Profile&)>& adjust = {}) {
    StartAtLevel(level, adjust);
    ASSERT_TRUE(WaitUntilPlayable());
  }

  static Vec2 PixelOf(const Node& node) {
    const Vec2 position = Stage::ScreenPosition(node);
    return {position.x, Screen::Height() - position.y};
  }
  static size_t ShownLetters() {
    return std::ranges::count_if(FindComponents<UILetter>(),
                                 [](const Ref<UILetter>& cell) { return cell->myText->Running(); });
  }
  static std::string ClueOf(const WordData& word) {
    return DBReader::GetDescriptions(word.FullWord())->front();
  }
};

}  // namespace quillet
