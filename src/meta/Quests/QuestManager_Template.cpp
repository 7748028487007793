/*
 * Runs the life of the quests stored in the profile: it connects their listeners, checks their
 * conditions at set moments of the game, and moves them from active to completed to collected. A
 * check goes from FireAutoCheck through ValidateAllConditions to the condition, whose event makes
 * the quest test itself; a completed quest then reaches QuestCompleted_Listener. The list
 * registered_ holds the watched conditions and can change while checks run. Initialize has to run
 * after a load, since listeners are not stored.
 */
#include "meta/Quests/QuestManager_Template.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using Manager = QuestManager_Template;

constexpr int kIDSuffixEnd = 1000;

QuestProfile& Stored() { return Profile::instance()->Quests; }

void LightTheQuestButton() {
  if (PopUp::IsAdvancedPopUpActive(PopUp::QUEST_ADV_POPUP)) return;
  if (Profile* profile = Profile::instance()) profile->QuestLightActive = true;
}

}  // namespace

Manager::Quests& Manager::ActiveQuests() { return Stored().ActiveQuestList(); }
Manager::Quests& Manager::CompletedQuest() { return Stored().CompletedQuestList(); }
std::shared_ptr<Quest> Manager::CurrentLevelsQuests() { return Stored().CurrentLevelsQuest(); }

Manager::Quests Manager::GenerateDefaultListOfQuest() const {
  return DBReader::GetAllStartingNonLevelsMenuQuestList(LevelsQuest());
}

std::shared_ptr<Quest> Manager::FirstLevelsMenuQuest() const {
  if (!settings || (GameFlow::i() && !GameFlow::GB_UseMapQuests())) return nullptr;
  return DBReader::GetQuestByID(settings->FirstLevelsMenuQuestID);
}

std::shared_ptr<Quest> Manager::FindNextLevelsQuest(int previousTile) {
  return DBReader::GetNextLevelsQuest(previousTile);
}

// Starts from type and row, such as OPTIONAL7, and while that is taken tries the same base with a
// random suffix, such as OPTIONAL742 for 42.
std::string Manager::GenerateUniqueID(const Quest& quest) {
  const std::string base = quest._Type + std::to_string(quest._ID);
  std::string id = base;
  while (CheckUniqueID(id)) id = base + std::to_string(Random::Range(1, kIDSuffixEnd));
  return id;
}

// True means that the id is taken, by an active, a completed or the current level path quest.
// Without a profile nothing counts as taken.
bool Manager::CheckUniqueID(const std::string& text) {
  if (!Profile::instance()) return false;
  const auto hasIt = [&text](const auto& quest) { return quest && quest->_uniqueID == text; };
  QuestProfile& stored = Stored();
  return (!stored.isActiveQuestEmpty() && std::ranges::any_of(ActiveQuests(), hasIt)) ||
         std::ranges::any_of(CompletedQuest(), hasIt) ||
         (!stored.isCurrentLevelsQuestEmpty() && hasIt(CurrentLevelsQuests()));
}

void Manager::OnEnabled() {
  SubscribeMainAutoCheckMethods();
  OnQuestCompleted.AddWhileEnabled(this, LightTheQuestButton);
}

void Manager::Initialize(std::shared_ptr<QuestSettings> record) {
  settings = std::move(record);
  std::erase(ActiveQuests(), nullptr);
  std::erase(CompletedQuest(), nullptr);

  for (const auto& quest : CompletedQuest()) {
    FixInterfaceQuest(*quest);
    if (!quest->_isCompleted || quest->_isCollected) continue;
    // Collect does nothing without a listener, so a quest that was completed but not collected
    // before the load needs this one back to pay its reward.
    quest->OnQuestCollected.Add(this, &Manager::QuestCollectedListener);
  }

  registered_.clear();
  // A copy, so that adding the level path quest does not put it in the stored active list.
  Quests open = ActiveQuests();
  if (const auto current = CurrentLevelsQuests()) open.push_back(current);
  for (const auto& quest : open) {
    // Must come before the connecting below, which reaches the quest through MyQuest.
    FixQuestReferences(*quest);
    FixInterfaceQuest(*quest);
    _AddFullQuestToEventsAndListeners(*quest);
  }
}

void Manager::FixQuestReferences(Quest& quest) {
  for (const auto& condition : quest.Conditions()) condition->MyQuest = quest;
}

// Conditions with save hooks go last. They stay the profile's own, so their progress is saved.
void Manager::FixInterfaceQuest(Quest& quest) {
  // Rush, Levels, Tile becomes Levels, Tile, Rush. The order within each group is kept, but
  // FirstCondition may change.
  std::ranges::stable_partition(quest.Conditions(), [](const auto& condition) {
    return !condition->isConditionHasInterface;
  });
}

void Manager::SubscribeMainAutoCheckMethods() {
  GameFlow* flow = GameFlow::i();
  if (!flow) return;
  const auto checkAt = [this](Signal<>& event, bool QuestCondition::*moment) {
    event.AddWhileEnabled(this, [this, moment] { FireAutoCheck(moment); });
  };
  checkAt(flow->OnStartSession, &QuestCondition::isConditionValidateOnSessionStart);
  checkAt(flow->OnBeforeSessionFinish, &QuestCondition::isConditionValidateOnBeforeSessionFinish);
  checkAt(flow->OnAfterSessionFinish, &QuestCondition::isConditionValidateOnAfterSessionFinish);
  checkAt(flow->OnMenuSceneLoaded, &QuestCondition::isConditionValidateOnMenuLoad);
  checkAt(flow->OnMenuLevelsSceneLoaded, &QuestCondition::isConditionValidateOnMenuLevelsLoad);
}

void Manager::FireAutoCheck(bool QuestCondition::*moment) {
  // The types are gathered before anything is checked, since a check can change registered_ and
  // would upset this loop.
  std::vector<std::string> types;
  for (const QuestCondition* condition : registered_) {
    // Each type is taken once, because ValidateAllConditions covers all its conditions. With two
    // RUSH conditions, a second call would count the same win twice.
    if (!condition || !(condition->*moment) || Contains(types, condition->_Type)) continue;
    types.push_back(condition->_Type);
  }
  for (const std::string& type : types) ValidateAllConditions(type);
}

void Manager::ValidateAllConditions(const std::string& type) {
  const ValidateParameterHandler provider = GetParametersOfType(type);
  if (!provider) return;
  const ValidateParameters parameters = provider();
  // Loops over a copy, because completing a condition takes it out of registered_ and the next
  // level path quest adds its own.
  for (QuestCondition* condition : std::vector(registered_)) {
    if (condition && condition->_Type == type) condition->Validate(parameters);
  }
}

void Manager::_AddFullQuestToEventsAndListeners(Quest& quest) {
  for (const auto& condition : quest.Conditions()) {
    if (!condition->_isCompleted) _AddListenersToCondition(*condition);
  }
  quest.OnQuestComplete.Add(this, &Manager::QuestCompleted_Listener);
}

void Manager::_AddListenersToCondition(QuestCondition& condition) {
  if (Contains(registered_, &condition)) return;
  registered_.emplace_back(condition);
  GameFlow& flow = *GameFlow::i();
  if (condition.isConditionResetOnSessionFinish) {
    flow.OnBeforeSessionFinish.Add(&condition, &QuestCondition::ResetCondition);
  }
  if (condition.isConditionResetOnSessionStart) {
    flow.OnStartSession.Add(&condition, &QuestCondition::ResetCondition);
  }
  condition.OnConditionCompleted.Add(this, &Manager::ConditionCompleted_Listener);
  if (condition.isConditionRevalidable) {
    condition.OnConditionDeCompleted.Add(this, &Manager::ConditionDeCompleted_Listener);
  }

  Quest* quest = condition.MyQuest;
  if (!quest) return Trace::LogError("ERROR");
  condition.OnConditionCompleted.Add(quest, &Quest::ValidateQuest);
  if (condition.isConditionRevalidable) {
    condition.OnConditionDeCompleted.Add(quest, &Quest::ValidateQuest);
  }
}

void Manager::_RemoveListenersFromCondition(QuestCondition& condition) {
  std::erase(registered_, &condition);
  // From here on the session events no longer reset the condition, so one that was met stays met
  // in later sessions.
  GameFlow::i()->OnBeforeSessionFinish.RemoveAll(&condition);
  GameFlow::i()->OnStartSession.RemoveAll(&condition);
  for (auto* event : {&condition.OnConditionCompleted, &condition.OnConditionDeCompleted}) {
    event->RemoveAll(this);
    if (const Quest* quest = condition.MyQuest) event->RemoveAll(quest);
  }
}

// Returns true only when the quest was completed at once and has left the active list. False
// covers a refused quest as well as one that was added and is still open.
bool Manager::AddQuest(std::shared_ptr<Quest> quest, bool DontValidate) {
  if (!quest) return false;
  if (isLevelsQuest(*quest)) {
    Trace::LogError(
        "QM: Una mision del tipo del Camino de niveles ha intentado se añadida\n No pasada, pero "
        "no tienes mision!, Recuerda que las misiones del camino de niveles no se añaden con "
        "'AddQuest()'");
    return false;
  }
  ActiveQuests().push_back(quest);
  _AddFullQuestToEventsAndListeners(*quest);
  if (DontValidate) return false;
  for (const auto& condition : quest->Conditions()) {
    if (!condition->isConditionDontValidateOnAddQuest) ValidateSilently(*condition);
  }
  quest->ValidateQuest();
  return !Contains(ActiveQuests(), quest);
}

void Manager::ValidateSilently(QuestCondition& condition) const {
  if (const auto provider = GetParametersOfType(condition._Type)) {
    condition.ValidateSilently(provider());
  }
}

void Manager::ValidateFullQuest(Quest& quest) const {
  for (const auto& condition : quest.Conditions()) ValidateSilently(*condition);
  quest.ValidateQuest();
}

// The event that is running still reaches the quest's own check, which comes after this.
void Manager::ConditionCompleted_Listener(QuestCondition& condition) {
  if (!condition.isConditionRevalidable) {
    _RemoveListenersFromCondition(condition);
    condition.OnConditionCompleted.Clear();
  }
  OnConditionCompleted.Fire(condition);
}

void Manager::ConditionDeCompleted_Listener(QuestCondition& condition) {
  OnConditionDecompleted.Fire(condition);
}

void Manager::QuestCompleted_Listener(Quest& quest) {
  // Stored as completed before it leaves the active list, so that an owner remains throughout. The
  // quest must already be held by a shared_ptr for shared_from_this to work.
  CompletedQuest().push_back(quest.shared_from_this());
  std::erase(ActiveQuests(), CompletedQuest().back());
  quest.OnQuestComplete.RemoveAll(this);
  // Conditions that are not required may still be unmet, and they stop being watched here.
  for (const auto& condition : quest.Conditions()) _RemoveListenersFromCondition(*condition);
  if (isLevelsQuest(quest)) {
    NextLevelsQuest(quest);
    // Marked without a call to Collect, so a level path quest does not pay through QuestCollected.
    quest._isCollected = true;
  } else {
    quest.OnQuestCollected.Add(this, &Manager::QuestCollectedListener);
  }
  OnQuestCompleted.Fire(quest);
}

// The last link of the chain stays the current one.
void Manager::NextLevelsQuest(const Quest& finished) {
  Trace::LogFormat("QM: Misión del camino de niveles completada => {} Tile: {}", finished._Type,
                   finished._TileToPlaceAfter);
  const auto next = FindNextLevelsQuest(finished._TileToPlaceAfter);
  if (!next) return;
  Stored()._CurrentLevelsQuest = next;
  _AddFullQuestToEventsAndListeners(*next);
  // The next quest may complete here and bring control back to this method. With LEVELS targets of
  // 10, 20 and 30 and 25 levels completed, finishing the first also completes the second and
  // leaves the third current. OnQuestCompleted then fires for the second before the first.
  ValidateFullQuest(*next);
}

void Manager::QuestCollectedListener(Quest& quest) {
  // The reward and the next quests come first, so listeners of OnQuestCollected find both in
  // place.
  QuestCollected(quest);
  AddNextQuestType(quest);
  OnQuestCollected.Fire(quest);
}

void Manager::AddNextQuestType(const Quest& collected) {
  for (const auto& next : DBReader::GetNextNonLevelsMenuQuestList(collected, LevelsQuest())) {
    // A follower whose conditions are already met completes within AddQuest and waits in the
    // completed list to be collected.
    AddQuest(next, /*DontValidate=*/false);
  }
}

}  // namespace quillet
