#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/Quests/QuestEvent.h"
#include "platform/engine/Record.h"

namespace quillet {

class Quest;
class QuestCondition;

// A set of conditions that pays coins once they are met. The profile owns it and its conditions,
// which share its unique id.
class Quest_Template : public Object {
 public:
  using ConditionList = std::vector<std::shared_ptr<QuestCondition>>;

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

  QuestEvent<Quest> OnQuestComplete;
  QuestEvent<Quest> OnQuestCollected;

  // Found in the profile at the first call. Conditions that are added later are not seen.
  ConditionList& Conditions();
  QuestCondition* FirstCondition();  // the one that the views show; null without any

  bool ValidateMe();  // whether every required condition is met
  bool ArePriorityConditionsCompleted();
  void ValidateQuest();  // completes the quest, if ValidateMe holds
  void Collect();        // at most once, and only when somebody listens
  void ResetQuest();

 protected:
  Quest_Template() = default;

 private:
  std::optional<ConditionList> _Conditions;
};

class Quest : public Quest_Template, public std::enable_shared_from_this<Quest> {
  QUILLET_RECORD(Quest, (Quest_Template));
};

}  // namespace quillet
