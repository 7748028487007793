#pragma once

#include <vector>

#include "meta/Quests/IIsATile.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace quillet {

class Image;
class Quest;
class Text;
struct Sprite;

enum class QuestStateEnum { Hidden, Uncompleted, Completed };

struct MenuLevelQuestState_Template {
  int TileNumber_ID = 0;
  QuestStateEnum State = QuestStateEnum::Uncompleted;
};
using MenuLevelQuestState = MenuLevelQuestState_Template;

// A marker on the level map that shows how one tile stands to the current quest of the level path.
class MenuLevelQuestSlate_Template : public Component, public IIsATile {
 public:
  Ref<Text> LevelText;
  Ref<Image> TileImage;
  const Sprite* TileCompletedImg = nullptr;
  const Sprite* TileUncompletedImg = nullptr;
  const Sprite* TileHiddenImg = nullptr;
  int TileNumber = 0;
  Signal<int /*tile*/, const std::vector<int>& /*levels*/> OnTileClicked;

  int myTileNumber() const override { return TileNumber; }
  // Without a quest the marker is hidden.
  void InitializeTile(Quest* currentLevelsQuest, int numberOfCompletedLevels);

 protected:
  void OnEnabled() override;
  virtual void InitializeTileState(MenuLevelQuestState levelState, int numberOfCompletedLevels,
                                   Quest* CurrentQuest) = 0;
};

// The tiles before the quest are done, its own counts stars, and those after it are locked.
class MenuLevelQuestSlate : public MenuLevelQuestSlate_Template {
 private:
  void InitializeTileState(MenuLevelQuestState levelState, int numberOfCompletedLevels,
                           Quest* CurrentQuest) override;
};

}  // namespace quillet
