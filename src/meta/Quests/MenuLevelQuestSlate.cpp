/*
 * Turns the current quest of the level path into the look of a single map tile. While enabled, the
 * slate waits for the levels menu to announce the quest and the number of completed levels. It
 * then works out its state and hands both to the subclass, which sets the label and the sprite. No
 * copy of the quest is kept, so the tile changes only when InitializeTile runs again.
 */
#include "meta/Quests/MenuLevelQuestSlate.h"

#include <fmt/core.h>

#include "menus/levelmap/LevelsMenuManager.h"
#include "meta/Quests/Quest.h"
#include "meta/Quests/QuestCondition.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

using enum QuestStateEnum;

QuestStateEnum StateOf(int tile, const Quest* quest) {
  if (!quest) return Hidden;
  // For a quest placed at tile 10, tile 9 is Completed, while 10 and 11 stay Uncompleted until the
  // quest itself is completed.
  return tile < quest->_TileToPlaceAfter || quest->_isCompleted ? Completed : Uncompleted;
}

std::string LabelOf(MenuLevelQuestState tile, int stars, Quest& quest) {
  // Tested before the state, because a completed quest makes the later tiles Completed too, and
  // they would otherwise get an empty label.
  if (tile.TileNumber_ID > quest._TileToPlaceAfter) return "Locked";
  if (tile.State == Completed) return "";
  const QuestCondition* target = quest.FirstCondition();
  if (!target) return fmt::format("Stars: \n{}", stars);
  return fmt::format("Stars: \n{}/{}", stars, target->_Parameter1);
}

}  // namespace

void MenuLevelQuestSlate_Template::OnEnabled() {
  if (LevelsMenuManager_Template* map = LevelsMenuManager::i()) {
    map->OnStartLevelsMenu_3_Quests.AddWhileEnabled(this,
                                                    &MenuLevelQuestSlate_Template::InitializeTile);
  }
}

void MenuLevelQuestSlate_Template::InitializeTile(Quest* currentLevelsQuest,
                                                  int numberOfCompletedLevels) {
  if (LevelsMenuManager_Template* map = LevelsMenuManager::i()) {
    OnTileClicked.Add(map, [map](int tile, const auto&) { map->QuestClickerListener(tile); });
  }
  InitializeTileState({TileNumber, StateOf(TileNumber, currentLevelsQuest)},
                      numberOfCompletedLevels, currentLevelsQuest);
}

void MenuLevelQuestSlate::InitializeTileState(MenuLevelQuestState levelState,
                                              int numberOfCompletedLevels, Quest* CurrentQuest) {
  LevelText->SetText(CurrentQuest ? LabelOf(levelState, numberOfCompletedLevels, *CurrentQuest)
                                  : "");
  switch (levelState.State) {
    case Hidden:
      return TileImage->SetSprite(TileHiddenImg);
    case Uncompleted:
      return TileImage->SetSprite(TileUncompletedImg);
    case Completed:
      return TileImage->SetSprite(TileCompletedImg);
  }
}

}  // namespace quillet
