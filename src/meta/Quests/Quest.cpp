/*
 * Decides when a quest is complete and when it counts as collected. ValidateQuest tests the cached
 * conditions and announces completion, after which Collect can announce the collecting. Both set
 * their flag before they fire, so a listener that calls back in finds the work done.
 */
#include "meta/Quests/Quest.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "meta/Quests/QuestCondition.h"

namespace quillet {

Quest_Template::ConditionList& Quest_Template::Conditions() {
  if (!_Conditions) _Conditions = Profile::instance()->Quests.GetMyListOfConditions(*this);
  return *_Conditions;
}

QuestCondition* Quest_Template::FirstCondition() {
  return Conditions().empty() ? nullptr : Conditions().front().get();
}

bool Quest_Template::ValidateMe() {
  // all_of holds for an empty list, so a quest without conditions completes at its first
  // ValidateQuest.
  return std::ranges::all_of(Conditions(), [](const auto& condition) {
    return condition->_isCompleted || condition->isConditionNotRequiredCondition;
  });
}

bool Quest_Template::ArePriorityConditionsCompleted() {
  return std::ranges::all_of(Conditions(), [](const auto& condition) {
    return condition->_isCompleted || !condition->isConditionHasPriority;
  });
}

void Quest_Template::ValidateQuest() {
  if (_isCompleted || !ValidateMe()) return;
  _isCompleted = true;
  Trace::LogFormat("QM: Quest {} Completed!", _Type);
  OnQuestComplete.Fire(static_cast<Quest&>(*this));
}

void Quest_Template::Collect() {
  // With no listener the quest stays uncollected, so it can still be collected once one is added.
  if (_isCollected || !_isCompleted || OnQuestCollected.Empty()) return;
  _isCollected = true;
  OnQuestCollected.Fire(static_cast<Quest&>(*this));
  OnQuestCollected.Clear();
}

void Quest_Template::ResetQuest() {
  _isCompleted = false;
  for (const auto& condition : Conditions()) condition->ResetCondition();
}

}  // namespace quillet
