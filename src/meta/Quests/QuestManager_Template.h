#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/utils/Singleton.h"
#include "meta/Quests/Quest.h"
#include "meta/Quests/QuestCondition.h"

namespace quillet {

struct QuestSettings {
  int FirstLevelsMenuQuestID = 1;
  QUILLET_RECORD(QuestSettings, (), FirstLevelsMenuQuestID);
};

// Runs the profile's quests. It checks their open conditions at fixed moments of the game flow and
// whenever a feature asks for a type, files the quests that complete, and brings in those that
// follow. Quests of the level path form a chain with one current link, and pay nothing.
class QuestManager_Template : public SingletonNonPersistant<QuestManager_Template> {
 public:
  using Quests = std::vector<std::shared_ptr<Quest>>;
  using ValidateParameterHandler = ValidateParameters (*)();

  static constexpr char prefsPathFromResources[] = "QuestSettings";
  static inline PerRun<Ref<Node>> LastQuestButtonClickedByPlayer;  // where a reward flies from

  QuestEvent<Quest> OnQuestCompleted;
  QuestEvent<Quest> OnQuestCollected;
  QuestEvent<QuestCondition> OnConditionCompleted;
  QuestEvent<QuestCondition> OnConditionDecompleted;

  // Rebuilds what the profile's file does not hold.
  void Initialize(std::shared_ptr<QuestSettings> record);

  static Quests& ActiveQuests();
  static Quests& CompletedQuest();  // collected or not
  static std::shared_ptr<Quest> CurrentLevelsQuests();
  virtual std::string LevelsQuest() const = 0;  // the type of the level path's quests
  bool isLevelsQuest(const Quest& quest) const { return quest._Type == LevelsQuest(); }

  // From the quest table.
  Quests GenerateDefaultListOfQuest() const;
  std::shared_ptr<Quest> FirstLevelsMenuQuest() const;
  static std::shared_ptr<Quest> FindNextLevelsQuest(int previousTile);

  static std::string GenerateUniqueID(const Quest& quest);
  static bool CheckUniqueID(const std::string& text);  // whether it is taken

  virtual ValidateParameterHandler GetParametersOfType(const std::string& type) const = 0;
  void ValidateAllConditions(const std::string& type);
  // Answers whether the quest completed there and then.
  bool AddQuest(std::shared_ptr<Quest> quest, bool DontValidate);
  void CollectThisQuest(Quest& quest) { quest.Collect(); }

  void OnEnabled() override;

 protected:
  virtual void QuestCollected(const Quest& quest) = 0;  // pays

 private:
  static void FixQuestReferences(Quest& quest);
  static void FixInterfaceQuest(Quest& quest);
  void SubscribeMainAutoCheckMethods();
  void FireAutoCheck(bool QuestCondition::*moment);

  void _AddFullQuestToEventsAndListeners(Quest& quest);
  void _AddListenersToCondition(QuestCondition& condition);
  void _RemoveListenersFromCondition(QuestCondition& condition);

  void ValidateSilently(QuestCondition& condition) const;
  void ValidateFullQuest(Quest& quest) const;
  void NextLevelsQuest(const Quest& finished);
  void AddNextQuestType(const Quest& collected);

  void ConditionCompleted_Listener(QuestCondition& condition);
  void ConditionDeCompleted_Listener(QuestCondition& condition);
  void QuestCompleted_Listener(Quest& quest);
  void QuestCollectedListener(Quest& quest);

  std::shared_ptr<QuestSettings> settings;
  std::vector<Ref<QuestCondition>> registered_;  // those still being checked, oldest first
};

}  // namespace quillet
