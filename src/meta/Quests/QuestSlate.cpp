/*
 * Draws one row of the quest list and reports taps on it. The list passes in the quest, its state
 * and the two counts as text; the row stores them, switches on the layout that fits and writes the
 * words. A tap fires a signal with the quest and the row, and paying is left to the listener.
 */
#include "meta/Quests/QuestSlate.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/trace/Trace.h"
#include "meta/Quests/Quest.h"
#include "meta/Quests/QuestCondition.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/TButton.h"

namespace quillet {

using enum QuestSlateState;

void QuestSlate_Template::Initialize(Quest& quest, Ref<DragHandler> dragTarget,
                                     QuestSlateState state, std::string max, std::string current) {
  myQuest = quest;
  ViewPort = dragTarget;
  myState = state;
  Reward = std::to_string(quest._Reward);
  Max = std::move(max);
  // Max has to be set by now, since a finished quest takes it as its count: "4" of "10" stays "4"
  // while active and becomes "10" once done.
  Current = state == Active ? std::move(current) : Max;
  Show();
}

void QuestSlate::Show() {
  const QuestCondition* condition = myQuest->FirstCondition();
  // A quest without a condition is drawn as one without progress, so exactly one of the four nodes
  // below is on.
  const bool counts = condition && condition->isConditionHasProgress;
  Active_Progress_GO->SetActive(myState == Active && counts);
  Active_NoProgress_GO->SetActive(myState == Active && !counts);
  Collect_GO->SetActive(myState == ReadyToCollect);
  Completed_GO->SetActive(myState == Completed);
  node().SetSize(kVertical, myState == Completed ? kCollectedHeight : kHeight);
  WriteTexts();
  if (!myButton) return Trace::LogWarning("No TButton on QuestSlate: " + node().Name());
  myButton->SetInteractable(myState == ReadyToCollect);
}

void QuestSlate::WriteTexts() {
  const QuestCondition* condition = myQuest->FirstCondition();
  const std::string title = condition ? Localization::Translate(condition->_Desc_Key, {Max}) : "";
  // The hidden layouts get their words too, so no branch on the state is needed.
  for (Text* text : {Active_Progress_TitleText, Active_NoProgress_TitleText, Collect_TitleText,
                     Completed_TitleText}) {
    text->SetText(title);
  }
  Active_Progress_ProgressText->SetText(Current + "/" + Max);
  Active_Progress_MoneyRewardText->SetText(Reward);
  Active_NoProgress_MoneyRewardText->SetText(Reward);
  Collect_MoneyRewardText->SetText(Localization::Translate("<COLLECT>") + " " + Reward);
}

void QuestSlate::Click() {
  if (myQuest) OnClick.Fire(*myQuest, *this);
}

}  // namespace quillet
