#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace quillet {

// The stored part of every quest condition. Each type sets the flags when a condition is made, and
// a loaded condition keeps those it was made with.
class QuestCondition_Template {
 public:
  bool isConditionNotRequiredCondition = false;
  bool isConditionResetOnSessionStart = false;
  bool isConditionResetOnSessionFinish = false;
  bool isConditionValidateOnSessionStart = false;
  bool isConditionValidateOnBeforeSessionFinish = false;
  bool isConditionValidateOnAfterSessionFinish = false;
  bool isConditionValidateOnMenuLevelsLoad = false;
  bool isConditionValidateOnMenuLoad = false;
  bool isConditionHidden = false;
  bool isConditionHasPriority = false;  // the quest's other conditions wait for it
  bool isConditionDontValidateOnAddQuest = false;
  bool isConditionRevalidable = false;  // it may become incomplete again
  bool isConditionHasProgress = false;
  bool isConditionHasInterface = false;  // it has save hooks

  int _ID = 0;            // its row in the quest table
  std::string _uniqueID;  // of its quest
  std::string _Type;
  std::string _Title_Key;
  std::string _Desc_Key;
  int _Parameter1 = 0;  // the target
  int _Parameter2 = 0;
  bool _isCompleted = false;

  QUILLET_RECORD(QuestCondition_Template, (), isConditionNotRequiredCondition,
                 isConditionResetOnSessionStart, isConditionResetOnSessionFinish,
                 isConditionValidateOnSessionStart, isConditionValidateOnBeforeSessionFinish,
                 isConditionValidateOnAfterSessionFinish, isConditionValidateOnMenuLevelsLoad,
                 isConditionValidateOnMenuLoad, isConditionHidden, isConditionHasPriority,
                 isConditionDontValidateOnAddQuest, isConditionRevalidable, isConditionHasProgress,
                 isConditionHasInterface, _ID, _uniqueID, _Type, _Title_Key, _Desc_Key, _Parameter1,
                 _Parameter2, _isCompleted);
};

// One thing that a quest asks of the player.
class QuestCondition : public QuestCondition_Template {
  QUILLET_RECORD(QuestCondition, (QuestCondition_Template));
};

}  // namespace quillet
