/*
 * Checks one condition and records the outcome. Both ways of checking go through IsMet to the
 * type's own rule, but only Validate tells the listeners. As the rule may move the progress on, a
 * check is not a mere query and an extra call can count twice.
 */
#include "meta/Quests/QuestCondition.h"

#include "foundation/trace/Trace.h"
#include "meta/Quests/Quest.h"

namespace quillet {

void QuestCondition_Template::SET_QuestCondition(int id, std::string type, Quest& quest,
                                                 std::string titleKey, std::string descriptionKey,
                                                 int parameter1, int parameter2) {
  _ID = id;
  _uniqueID = quest._uniqueID;
  _Type = std::move(type);
  MyQuest = quest;
  _Title_Key = std::move(titleKey);
  _Desc_Key = std::move(descriptionKey);
  _Parameter1 = parameter1;
  _Parameter2 = parameter2;
}

void QuestCondition_Template::Validate(const ValidateParameters& parameters) {
  Trace::LogFormat("QM: Validando Condición => {}({})", _Type, _ID);
  // Once met, a condition is neither checked nor counted further, unless it is revalidable.
  if (_isCompleted && !isConditionRevalidable) return;
  if (!isConditionHasPriority && MyQuest && !MyQuest->ArePriorityConditionsCompleted()) return;
  // Set before the event fires, because the quest's listener reads it through ValidateMe.
  _isCompleted = IsMet(parameters);
  (_isCompleted ? OnConditionCompleted : OnConditionDeCompleted)
      .Fire(static_cast<QuestCondition&>(*this));
}

void QuestCondition_Template::ValidateSilently(const ValidateParameters& parameters) {
  // A met condition is left alone, so a silent check cannot undo it, even if it is revalidable.
  if (!_isCompleted) _isCompleted = IsMet(parameters);
}

bool QuestCondition_Template::IsMet(const ValidateParameters& parameters) {
  const bool met = Validate_Condition(parameters);
  if (met) Trace::LogFormat("{} Condition Cumplida", _Type);
  return met;
}

bool QuestCondition::ReachedOrProgressed() {
  if (Reached()) return true;
  FireOnProgressChange();
  return false;
}

}  // namespace quillet
