/*
 * Fills gaps in the profile's quest record by asking the quest manager when they are first read.
 * One helper walks the ten typed condition lists, both to store a new condition by its type key
 * and to gather the ones that belong to a quest. Quest and condition are matched by unique id.
 */
#include "meta/Quests/QuestProfile.h"

#include "foundation/persistence/Profile.h"
#include "meta/Quests/QuestConditions.h"
#include "meta/Quests/QuestManager.h"

namespace quillet {
namespace {

// In the order in which a quest lists its conditions.
template <class Visit>
void ForEachConditionList(QuestProfile& quests, Visit visit) {
  const auto each = [&visit](auto&... lists) { (visit(lists), ...); };
  each(quests.list_levels, quests.list_tile, quests.list_hint, quests.list_share, quests.list_shop,
       quests.list_play, quests.list_rush, quests.list_flash, quests.list_superflash,
       quests.list_hidden);
}

}  // namespace

std::shared_ptr<Quest> QuestProfile_Template::CurrentLevelsQuest() {
  // An _ID of 0 counts as no quest, so such a record is replaced just like a null one.
  if (_CurrentLevelsQuest && _CurrentLevelsQuest->_ID != 0) return _CurrentLevelsQuest;
  _CurrentLevelsQuest = nullptr;  // the table may ask which unique ids are taken
  if (const auto* manager = QuestManager::i())
    _CurrentLevelsQuest = manager->FirstLevelsMenuQuest();
  return _CurrentLevelsQuest;
}

QuestProfile::List<Quest>& QuestProfile_Template::ActiveQuestList() {
  // An empty list counts as present: once stored, it is not filled with the defaults again.
  if (!_ActiveQuestList) {
    const auto* manager = QuestManager::i();
    _ActiveQuestList = manager ? manager->GenerateDefaultListOfQuest() : List<Quest>();
  }
  return *_ActiveQuestList;
}

QuestCondition* QuestProfile::AddCondition(std::string_view type) {
  QuestCondition* added = nullptr;
  // The lambda is compiled for each list type, which turns the runtime key into a concrete class.
  // The list owns the new condition.
  ForEachConditionList(Profile::instance()->Quests, [&]<class T>(List<T>& list) {
    if (type == T::kType) added = list.emplace_back(std::make_shared<T>()).get();
  });
  return added;
}

QuestProfile::List<QuestCondition> QuestProfile::GetMyListOfConditions(
    const Quest_Template& quest) {
  List<QuestCondition> found;
  // A quest with a tile and a levels condition gets the levels one first, whichever was added
  // first.
  ForEachConditionList(*this, [&](const auto& list) {
    for (const auto& condition : list) {
      if (condition && condition->_uniqueID == quest._uniqueID) found.push_back(condition);
    }
  });
  return found;
}

}  // namespace quillet
