/*
 * Builds the quest list from the manager's active and completed quests and turns a tap on a
 * finished one into its payment, after which the whole list is built again. Rows come from a pool
 * and are placed in the order of the calls, each put last. One flag guards the taps: it is down
 * while the popup fades in, and the first close takes it, so a second close does nothing.
 */
#include "meta/Quests/QuestUIManager.h"

#include "Ads/AdManager.h"
#include "meta/Quests/QuestManager.h"
#include "platform/ui/ScrollView.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/FadePopUp.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {
namespace {

using Quests = QuestManager::Quests;

// Sorts a copy, so the manager's own lists keep their order. Quests with equal ids stay in the
// order in which they were listed.
Quests SortedByID(Quests quests) {
  std::ranges::stable_sort(quests, {}, &Quest::_ID);
  return quests;
}

QuestSlateState CalculaQuestSlateState(const Quest& quest) {
  if (!quest._isCompleted) return QuestSlateState::Active;
  return quest._isCollected ? QuestSlateState::Completed : QuestSlateState::ReadyToCollect;
}

// Quests of the level path get no numbers at all. The manager must exist, which Initialize checks
// before it builds a row.
const QuestCondition* CountedCondition(Quest& quest) {
  return QuestManager::i()->isLevelsQuest(quest) ? nullptr : quest.FirstCondition();
}

std::string DameMaximo(Quest& quest) {
  const QuestCondition* condition = CountedCondition(quest);
  return condition ? std::to_string(condition->GetIntMax()) : "";
}

// Empty without progress, though DameMaximo still gives the maximum for the title: 3 of 10 gives
// "3" and "10", or "" and "10" if the condition does not count.
std::string DameCurrent(Quest& quest) {
  const QuestCondition* condition = CountedCondition(quest);
  const bool counts = condition && condition->isConditionHasProgress;
  return counts ? std::to_string(condition->GetIntCurrent()) : "";
}

}  // namespace

QuestUIManager_Template* QuestUIManager_Template::i() {
  return FindComponent<QuestUIManager_Template>(Search::kAll);
}

void QuestUIManager_Template::Initialize() {
  const auto* manager = QuestManager::i();
  if (!manager) return;
  const Quests active = SortedByID(QuestManager::ActiveQuests());
  Quests ready, collected;
  for (const auto& quest : SortedByID(QuestManager::CompletedQuest())) {
    if (!quest->_isCollected) {
      ready.push_back(quest);
    } else if (!manager->isLevelsQuest(*quest)) {
      // Collected quests of the level path are left out; if there is nothing else, the empty
      // notice shows.
      collected.push_back(quest);
    }
  }

  const bool anyOpen = !ready.empty() || !active.empty();
  slates.ReturnAll();
  InstanciarDesdeLista(ready);
  InstanciarSeparador(*Separador1, !ready.empty() && !active.empty());
  InstanciarDesdeLista(active);
  // With two ready, no active and one collected quest, this is the only separator wanted.
  InstanciarSeparador(*Separador2, anyOpen && !collected.empty());
  InstanciarDesdeLista(collected);
  EmptyNotice->SetActive(!anyOpen && collected.empty());

  GoTop();
  StartRoutine(After(EndOfFrame(), [this] { GoTop(); }));  // again, once the rows are laid out
}

void QuestUIManager_Template::InstanciarSeparador(Node& separator, bool wanted) {
  separator.SetActive(wanted && UseSeparators).SetSiblingIndex(SIZE_MAX);
}

void QuestUIManager_Template::InstanciarDesdeLista(const Quests& quests) {
  for (const auto& quest : quests) {
    QuestSlate& slate = slates.Take();
    slate.node().SetSiblingIndex(SIZE_MAX);
    const QuestSlateState state = CalculaQuestSlateState(*quest);
    slate.Initialize(*quest, scrollView, state, DameMaximo(*quest), DameCurrent(*quest));
    if (state != QuestSlateState::ReadyToCollect) continue;
    // A reused row lost its listeners when it was disabled, so the listener is added anew on each
    // build.
    slate.OnClick.Add(this, &QuestUIManager_Template::OnQuestSlateClickListener);
  }
}

void QuestUIManager_Template::GoTop() { scrollView->SetNormalizedPosition(kVertical, 1); }

void QuestUIManager_Template::OnQuestSlateClickListener(Quest& quest, QuestSlate& slate) {
  if (!_Clickable) return;
  // Has to come before the payment, as the reward flies from this node. The rebuild below then
  // returns the row to the pool.
  QuestManager::LastQuestButtonClickedByPlayer = slate.node();
  QuestManager::i()->CollectThisQuest(quest);
  Initialize();
}

void QuestUIManager_Template::BackToMenuScene() {
  if (!std::exchange(_Clickable, false)) return;
  AnimPanel->StartExitAnimation([this] { node().SetActive(false); });
}

void QuestUIManager::InitializePopUp() {
  _Clickable = false;
  QuestManager::LastQuestButtonClickedByPlayer = nullptr;
  AdManager::Banner_Hide();
  if (_fadePopUp) _fadePopUp->FadeTo(0, 1, _timeToFade, [this] { _Clickable = true; });
  AnimPanel->StartEnterAnimation();
  Initialize();
}

void QuestUIManager::ClosePopUp() {
  if (!_fadePopUp || !std::exchange(_Clickable, false)) return;
  _fadePopUp->FadeTo(1, 0, _timeToFade, [this] { BringSceneBack(); });
}

// The node stays active until the scene has faded in, as the wait is started on it. At the default
// half second per fade, the banner returns about one second after the close.
void QuestUIManager::BringSceneBack() {
  if (FadeCanvas* scene = FadeCanvas::i()) scene->FadeTo(0, 1, _timeToFade);
  StartRoutine(After(Seconds(_timeToFade), [this] {
    node().SetActive(false);
    AdManager::Banner_Show();
  }));
}

}  // namespace quillet
