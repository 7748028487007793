#pragma once

#include <string>

#include "meta/Quests/QuestEvent.h"
#include "platform/engine/Record.h"

namespace quillet {

class Quest;
class QuestCondition;

// What a condition is checked against. Each type has a provider that fills in what it reads.
struct ValidateParameters {
  int ParameterInt1 = 0, ParameterInt2 = 0, ParameterInt3 = 0;
  float ParameterFloat1 = 0, ParameterFloat2 = 0, ParameterFloat3 = 0;
  bool ParameterBool1 = false, ParameterBool2 = false, ParaemterBool3 = false;
  std::string ParameterString1, ParameterString2, ParameterString3;
};

// One thing that a quest asks of the player. Each type sets the flags when a condition is made, and
// a loaded condition keeps those it was made with.
class QuestCondition_Template : public Object {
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

  Ref<Quest> MyQuest;  // not stored: the quest manager restores it
  QuestEvent<QuestCondition> OnConditionCompleted;
  QuestEvent<QuestCondition> OnConditionDeCompleted;  // after each check that fails

  // Joins the quest, under its unique id. Progress and completion stay as they are.
  void SET_QuestCondition(int id, std::string type, Quest& quest, std::string titleKey,
                          std::string descriptionKey, int parameter1, int parameter2);
  void Validate(const ValidateParameters& parameters);
  // Without events, and without waiting for the quest's priority conditions.
  void ValidateSilently(const ValidateParameters& parameters);
  virtual void ResetCondition() { _isCompleted = false; }

 protected:
  // The type's rule. It may move the progress on.
  virtual bool Validate_Condition(const ValidateParameters& parameters) = 0;

 private:
  bool IsMet(const ValidateParameters& parameters);
};

// Adds the count that the views show, as current of maximum.
class QuestCondition : public QuestCondition_Template {
 public:
  Signal<QuestCondition&> OnProgressChange;  // it has moved, but not yet to the target

  virtual int GetIntCurrent() const { return 0; }
  int GetIntMax() const { return _Parameter1; }
  float GetFloatCurrent() const { return static_cast<float>(GetIntCurrent()); }
  float GetFloatMax() const { return static_cast<float>(GetIntMax()); }
  void FireOnProgressChange() { OnProgressChange.Fire(*this); }

  QUILLET_RECORD(QuestCondition, (QuestCondition_Template));

 protected:
  bool Reached() const { return GetIntCurrent() >= GetIntMax(); }
  bool ReachedOrProgressed();  // Reached, or else tells of the progress
};

}  // namespace quillet
