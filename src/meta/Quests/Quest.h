#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace quillet {

// The stored part of a quest.
class Quest_Template {
 public:
  bool isConditionNotRequiredCondition = false;
  int _ID = 0;                     // its row in the quest table
  std::string _uniqueID;           // shared with its conditions
  std::string _Type = "OPTIONAL";  // "LEVELSQUEST" for one on the level path
  int _TileToPlaceAfter = 10;
  std::string _Title_Key;
  std::string _Desc_Key;
  int _Reward = 0;       // coins
  int _QuestParent = 0;  // the row of the quest that this one follows
  bool _isCompleted = false;
  bool _isCollected = false;
  QUILLET_RECORD(Quest_Template, (), isConditionNotRequiredCondition, _ID, _uniqueID, _Type,
                 _TileToPlaceAfter, _Title_Key, _Desc_Key, _Reward, _QuestParent, _isCompleted,
                 _isCollected);
};

// A set of conditions that pays coins once they are met.
class Quest : public Quest_Template {
  QUILLET_RECORD(Quest, (Quest_Template));
};

}  // namespace quillet
