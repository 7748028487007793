#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

class Quest;
class QuestCondition_Flash;
class QuestCondition_Hidden;
class QuestCondition_Hint;
class QuestCondition_Levels;
class QuestCondition_Play;
class QuestCondition_Rush;
class QuestCondition_Share;
class QuestCondition_Shop;
class QuestCondition_SuperFlash;
class QuestCondition_Tile;

// The player's quests, kept in the profile.
struct QuestProfile_Template {
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;

  std::shared_ptr<Quest> _CurrentLevelsQuest;
  List<Quest> _ActiveQuestList;
  List<Quest> _CompletedQuestList;
  QUILLET_RECORD(QuestProfile_Template, (), _CurrentLevelsQuest, _ActiveQuestList,
                 _CompletedQuestList);
};

// Adds the quests' conditions. Each type has a list of its own, so that it is stored with all its
// fields; a condition names its quest by unique id.
struct QuestProfile : QuestProfile_Template {
  List<QuestCondition_Flash> list_flash;
  List<QuestCondition_Share> list_share;
  List<QuestCondition_Hidden> list_hidden;
  List<QuestCondition_Hint> list_hint;
  List<QuestCondition_Levels> list_levels;
  List<QuestCondition_Play> list_play;
  List<QuestCondition_SuperFlash> list_superflash;
  List<QuestCondition_Rush> list_rush;
  List<QuestCondition_Shop> list_shop;
  List<QuestCondition_Tile> list_tile;
  QUILLET_RECORD(QuestProfile, (QuestProfile_Template), list_flash, list_share, list_hidden,
                 list_hint, list_levels, list_play, list_superflash, list_rush, list_shop,
                 list_tile);
};

}  // namespace quillet
