#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

class Quest;
class Quest_Template;
class QuestCondition;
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
  std::optional<List<Quest>> _ActiveQuestList;  // missing until it is first read
  List<Quest> _CompletedQuestList;
  QUILLET_RECORD(QuestProfile_Template, (), _CurrentLevelsQuest, _ActiveQuestList,
                 _CompletedQuestList);

  // These two take what is missing from the quest table, through the quest manager.
  std::shared_ptr<Quest> CurrentLevelsQuest();
  List<Quest>& ActiveQuestList();
  List<Quest>& CompletedQuestList() { return _CompletedQuestList; }

  bool isCurrentLevelsQuestEmpty() const { return !_CurrentLevelsQuest; }
  bool isActiveQuestEmpty() const { return !_ActiveQuestList || _ActiveQuestList->empty(); }
  bool isCompletedQuestListEmpty() const { return _CompletedQuestList.empty(); }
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

  // Stores a new condition in the live profile. Null for an unknown type key.
  static QuestCondition* AddCondition(std::string_view type);
  List<QuestCondition> GetMyListOfConditions(const Quest_Template& quest);
};

}  // namespace quillet
