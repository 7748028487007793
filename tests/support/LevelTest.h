#pragma once

#include <fmt/core.h>

#include "driver/UiItem.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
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
  // What is wrong with where the wand's bubble stands: it leaves the screen, covers a button or a
  // text off the board (the header's, the coin counter's, the controls'), is too narrow for its
  // clue, which then shrinks, or hides a cell of its word. Where the grid leaves no room, it may
  // hide cells of other words.
  static std::vector<std::string> BubbleFaults() {
    std::vector<std::string> faults;
    UIDescriptionPanel& panel = *UIDescriptionPanel::i();
    const Rect bubble = Stage::ScreenRect(*panel.topBubbleRT);
    const float slack = 0.5f;
    if (bubble.x < -slack || bubble.y < -slack || bubble.Max().x > Screen::Width() + slack ||
        bubble.Max().y > Screen::Height() + slack) {
      faults.emplace_back("leaves the screen");
    }
    // The items count from the top left.
    const Rect shown{bubble.x, Screen::Height() - bubble.Max().y, bubble.width, bubble.height};
    for (const UiItem& item : UiItem::ListAll()) {
      const bool ownOrGrid = item.path.find("/Tooltip/") != std::string::npos ||
                             item.path.find("/Board/") != std::string::npos;
      if (!ownOrGrid && !shown.Intersection(item.rect).Empty()) {
        faults.push_back(fmt::format("covers {} '{}'", item.path, item.text));
      }
    }
    Text& clue = *panel.tooltipText;
    if (clue.GetLayout().fontSize < clue.Style().size) {
      faults.push_back(fmt::format("shrinks its text to {}", clue.GetLayout().fontSize));
    }
    for (const Ref<UILetter>& cell : *panel.gridController->GetWordUILetters(panel.LastWordID())) {
      if (!bubble.Intersection(Stage::ScreenRect(cell->node())).Empty()) {
        faults.emplace_back("hides a cell of its word");
        break;
      }
    }
    return faults;
  }
};

}  // namespace quillet
